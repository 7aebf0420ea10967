#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The bridge between the layer and the system's windows. Neither the layer's headers nor the
// system's are seen here, so that each side keeps its own names (both have a MessageBox, an
// HWND and the WM_ constants). Controls are addressed by their place in the template, since
// several labels share one id.
namespace native {

struct ControlLayout {
    std::u16string className;
    int nID = 0;
    std::u16string text;
    std::uint32_t dwStyle = 0;
    std::uint32_t dwExStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    // What a screen reader says for it; empty for its text.
    std::u16string accessibleName;
};

struct DialogLayout {
    std::u16string caption;
    std::uint32_t dwStyle = 0;
    std::uint32_t dwExStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::u16string fontFace;
    int nPointSize = 8;
    std::vector<ControlLayout> controls;
};

// How a list is scrolled: whole rows a page (a column's in list mode), its top row, and in list
// mode the whole columns shown.
struct ListView {
    int nRowsPerPage = 1;
    int nTopRow = 0;
    int nColumnsPerPage = 1;
};

struct ListColumn {
    std::u16string heading;
    int nWidth = 0; // design pixels: the pixels of a 96-dpi screen
};

// What the system's dialog tells the layer: the user's actions, and the questions a virtual
// list asks while it paints. Called on the dialog's thread, inside the modal loop.
class DialogEvents {
public:
    virtual ~DialogEvents() = default;
    // A button, Enter (IDOK or the default button) or Escape (IDCANCEL).
    virtual void OnCommand(int nID) = 0;
    // F1.
    virtual void OnHelp() = 0;
    virtual void OnClose() = 0;
    virtual void OnPaint() = 0;
    virtual void OnMinimised(bool bMinimised) = 0;
    // The dialog was rescaled for another monitor: the lists' column widths are set again.
    virtual void OnScaleChanged() = 0;

    [[nodiscard]] virtual std::u16string RowText(int nControl, int nRow, int nColumn) = 0;
    // 1 checked, 0 unchecked, -1 without a check box.
    [[nodiscard]] virtual int RowCheck(int nControl, int nRow) = 0;
    // A press on a row (-1: where there is none), on its check box or elsewhere on it, with
    // the left or the right button.
    virtual void PressRow(int nControl, int nRow, bool bOnCheckBox, bool bRightButton) = 0;
    // A key pressed in a list (a virtual key, or 0 and the character it typed); false when the
    // list's own handling should have it.
    virtual bool ListKey(int nControl, unsigned nKey, bool bShift, char16_t ch) = 0;
    // The user dragged or fitted a column's edge.
    virtual void OnColumnResized(int nControl, int nColumn, int nWidth) = 0;
};

// A dialog made by the system from an in-memory template, with its controls; hidden until
// RunModal. Lists in the template are virtual lists that ask DialogEvents for what they show.
class NativeDialog {
public:
    NativeDialog(const DialogLayout& layout, DialogEvents& events, const NativeDialog* pOwner);
    ~NativeDialog();
    NativeDialog(const NativeDialog&) = delete;
    NativeDialog& operator=(const NativeDialog&) = delete;

    // False when the system would not make the dialog.
    [[nodiscard]] bool IsValid() const;
    // The system's handle, for a test driver or an owner.
    [[nodiscard]] void* Handle() const;

    // nControl -1 is the dialog itself.
    void SetText(int nControl, const std::u16string& text);
    void SetEnabled(int nControl, bool bEnabled);
    void SetIcon(unsigned nResourceID);

    // Where the layer moved a control, in design pixels, scaled by the dialog's DPI.
    void PlaceControl(int nControl, int x, int y, int cx, int cy);
    void SetColumns(int nControl, const std::vector<ListColumn>& columns);
    void SetListStyle(int nControl, bool bCheckBoxes, bool bFullRowSelect);
    void SetRowCount(int nControl, int nRows);
    // The rows the layer has selected, and its focused row (-1: none).
    void ShowSelection(int nControl, const std::vector<int>& selected, int nFocused);
    void RedrawRow(int nControl, int nRow);
    [[nodiscard]] ListView ViewOf(int nControl) const;

    // The control with the focus (-1: none of them), and the focus moved as Tab moves it.
    [[nodiscard]] int FocusedControl() const;
    void FocusControl(int nControl);

    // Shows the dialog centred on its monitor and runs its modal loop until EndModal.
    void RunModal(bool bFocusFirstTabStop);
    void EndModal();

    struct Impl;

private:
    std::unique_ptr<Impl> m_pImpl;
};

// A real message box; nType carries the system's MB_ flags. Returns the button's id.
int ShowMessageBox(const NativeDialog* pOwner, const std::u16string& text,
                   const std::u16string& caption, unsigned nType);

// Opens a document with the program the user chose for it. The path is a host path of the
// layer's (UTF-8, or the system's code page where it is not UTF-8).
void OpenWithShell(const std::string& path);

// The folder of the running executable as a UTF-8 host path, ending in '\'.
[[nodiscard]] std::string ExecutableFolder();
// Whether anything exists at a host path.
[[nodiscard]] bool FileExists(const std::string& path);

// Registers the common controls the dialogs use; once, before the first dialog.
void InitialiseControls();

} // namespace native

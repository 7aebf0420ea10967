#pragma once

#include "PageSurface.h"
#include "WebEvent.h"
#include "WebListKeys.h"
#include "WindowObserver.h"

#include <memory>
#include <vector>

class CDialog;
class CRect;
class CWnd;

// A dialog drawn on the page: one element per control, laid out from the layer's rectangles
// scaled by the page font's base units, kept up to date by the windows' observer calls (only
// what changed is redrawn). The user's clicks and keys become the same calls into the layer
// that the platform's controls and dialog manager make.
class WebDialogView : public CWndObserver {
public:
    WebDialogView(CDialog& dlg, PageSurface& surface);
    ~WebDialogView() override;
    WebDialogView(const WebDialogView&) = delete;
    WebDialogView& operator=(const WebDialogView&) = delete;

    // One user's action, and then what it changed drawn.
    void Handle(const WebEvent& event);
    // Draws what is not drawn yet: lists filled again are drawn once the event is over, or
    // before anything else is shown over them.
    void DrawPending();

    // The handle of the control with the focus, or -1.
    [[nodiscard]] int FocusedHandle() const { return m_nFocus; }

    void OnWindowTextChanged(CWnd& wnd) override;
    void OnWindowIconChanged(CWnd& wnd) override;
    void OnWindowDestroying(CWnd& wnd) override;

private:
    class ControlBinding;

    [[nodiscard]] int ToPixelsX(int nDesign) const;
    [[nodiscard]] int ToPixelsY(int nDesign) const;
    void Place(const CRect& rect, int& nLeft, int& nTop, int& nWidth, int& nHeight) const;
    void CreateControls();
    void GiveInitialFocus();
    void MoveFocus(int nHandle);

    void HandleNow(const WebEvent& event);
    void HandleKey(const WebEvent& event);
    bool HandleListKey(CWnd& control, const WebEvent& event);
    void HandleRowPress(int nHandle, int nRow, bool bOnCheckBox);
    // A column set to a width the user gave in pixels, as the control's own call.
    void SetColumnWidth(int nHandle, int nColumn, int nPixels, bool bCovering);
    void PressButton(CWnd& button);
    void PressDefaultButton();
    void SendCommand(int nID);
    bool PressMnemonic(char letter);

    [[nodiscard]] CWnd* Control(int nHandle) const;
    [[nodiscard]] int HandleOf(const CWnd* pWnd) const;

    CDialog* m_pDlg;
    PageSurface& m_surface;
    double m_fx = 1;
    double m_fy = 1;
    std::vector<CWnd*> m_controls;
    std::vector<std::unique_ptr<ControlBinding>> m_bindings;
    std::vector<TypeAhead> m_typeAhead;
    int m_nFocus = -1;
};

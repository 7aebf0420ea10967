#pragma once

#include "ListNavigation.h"
#include "ListTypeAhead.h"
#include "Types.h"

#include <vector>

class CDialog;
class CListCtrl;
class CWnd;

// A key as the user pressed it: a virtual key (VirtualKeys.h; 0 for a character alone), the
// modifiers held, the character it types (0 for none) and when, in milliseconds.
struct DialogKey {
    UINT nKey = 0;
    bool bShift = false;
    bool bCtrl = false;
    bool bAlt = false;
    char32_t ch = 0;
    double timeMs = 0;
};

// Where a press on a list landed, and with which button.
enum class RowPress { Row, CheckBox, RightButton };

// What a presenter knows of its screen that the rules need: which control has the focus, how
// a list is scrolled, how wide a column's texts are drawn.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    // The control with the focus (one of the dialog's children), or null.
    [[nodiscard]] virtual CWnd* FocusedControl() const = 0;
    virtual void FocusControl(CWnd& control) = 0;
    // The list's view: its rows per page (or column), its top row, whole columns shown.
    [[nodiscard]] virtual ListGeometry ViewOf(const CListCtrl& list) const = 0;
    // The width in design pixels that shows the whole of a column's texts, its heading among
    // them; -1 when the presenter cannot tell.
    [[nodiscard]] virtual int FittedColumnWidth(const CListCtrl& list, int nColumn) const;
    // The longest pause between two characters of one type-ahead prefix.
    [[nodiscard]] virtual double TypeAheadPauseMs() const;
};

// The dialog manager of one dialog, and the input rules of its list-views, as the platform
// defines them; the presenters hit-test and translate their toolkit's events into these calls.
//   Tab, Shift+Tab    the focus to the next or previous control Tab reaches, round the ends.
//   Enter             the focused push button, else the default button, else IDOK.
//   Escape            IDCANCEL.       F1   ID_HELP.       Alt+F4   WM_CLOSE.
//   Alt+letter        the control whose caption marks that letter, searched from the focus on:
//                     a button is focused and pressed, a label focuses the control after it.
//                     When several controls share the letter, the focus moves to the next of
//                     them and nothing is pressed.
//   a letter          the same, while a push button has the focus.
//   Space             presses the focused button; in a list ticks or unticks the focused row,
//                     or selects it in a list without check boxes.
//   in a list         the navigation keys (ListNavigation.h), type-ahead (ListTypeAhead.h),
//                     Ctrl with the keypad's plus fitting every column to its texts.
class DialogManager {
public:
    DialogManager(CDialog& dlg, DialogHost& host);

    // A key pressed in the dialog; false when the rules leave it to the focused control.
    bool OnKey(const DialogKey& key);
    // A click on a button: it takes the focus and is pressed.
    void OnButtonClick(CWnd& button);
    // A press on a list: on a row (-1: where there is none) or on its check box. Each press of
    // a double click is a press.
    void OnRowPress(CListCtrl& list, int nRow, RowPress press);
    // The close box of the title bar.
    void OnClose();
    // The focus the dialog's set-up asks for: OnInitDialog's TRUE hands it to the first
    // control that Tab reaches.
    void GiveInitialFocus();

    [[nodiscard]] CDialog& Dialog() const { return *m_pDlg; }

private:
    [[nodiscard]] std::vector<CWnd*> Controls() const;
    bool MoveFocusByTab(bool bBackward);
    bool PressMnemonic(char letter);
    bool OnListKey(CListCtrl& list, const DialogKey& key);
    void PressDefaultButton();
    void SendCommand(int nID);
    void FitEveryColumn(CListCtrl& list);

    CDialog* m_pDlg;
    DialogHost& m_host;
    ListTypeAhead m_typeAhead;
    const CListCtrl* m_pTypedList = nullptr;
};

// The control kinds the rules tell apart.
[[nodiscard]] bool IsPushButton(const CWnd& wnd);
[[nodiscard]] bool IsListView(const CWnd& wnd);
[[nodiscard]] bool IsLabel(const CWnd& wnd);
// Shown and enabled: the mouse and the keys reach it.
[[nodiscard]] bool IsUsable(const CWnd& wnd);
[[nodiscard]] bool IsTabStop(const CWnd& wnd);

/*
 * Turns keys and mouse presses on a dialog into focus changes, list state changes and messages to
 * the dialog or its buttons. OnKey tries the dialog-wide keys first, then Alt mnemonics, and last
 * the rules of the focused control; a false result hands the key back to the caller. The host
 * holds the focus and is asked for it when needed, while selection and ticks are changed in the
 * list itself. Messages run their handlers before the call returns, so a press is the last thing a
 * path does. Between calls, only the type-ahead prefix and its list are remembered.
 */
#include "DialogManager.h"

#include "CDialog.h"
#include "CListCtrl.h"
#include "Controls.h"
#include "DisplayText.h"
#include "Messages.h"
#include "VirtualKeys.h"

#include <algorithm>
#include <optional>

namespace {

// Passed as both state and mask, so the two bits are set together and the row's other state bits
// stay as they are.
constexpr UINT kSelectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;

std::optional<ListKey> NavigationKey(UINT nKey) {
    switch (nKey) {
    case VK_UP:
        return ListKey::Up;
    case VK_DOWN:
        return ListKey::Down;
    case VK_HOME:
        return ListKey::Home;
    case VK_END:
        return ListKey::End;
    case VK_PRIOR:
        return ListKey::PageUp;
    case VK_NEXT:
        return ListKey::PageDown;
    case VK_LEFT:
        return ListKey::Left;
    case VK_RIGHT:
        return ListKey::Right;
    default:
        return std::nullopt;
    }
}

// The ASCII letter or digit a character stands for as a mnemonic, in lower case, or 0.
char MnemonicLetter(char32_t ch) {
    if ((ch >= U'a' && ch <= U'z') || (ch >= U'0' && ch <= U'9'))
        return static_cast<char>(ch);
    // The two ASCII cases lie 0x20 apart: 'A' (0x41) becomes 'a' (0x61), the lower case in which
    // MnemonicOf returns a caption's letter.
    if (ch >= U'A' && ch <= U'Z')
        return static_cast<char>(ch + 0x20);
    return 0;
}

void DeselectAll(CListCtrl& list) {
    // Row by row, so that each notification names the row that lost its selection.
    for (int nRow = list.GetNextItem(-1, LVNI_SELECTED); nRow >= 0;
         nRow = list.GetNextItem(nRow, LVNI_SELECTED))
        list.SetItemState(nRow, 0, LVIS_SELECTED);
}

// Any check state but 1 becomes ticked, so callers first rule out a negative one, which they take
// to mean a row without a check box.
void ToggleCheck(CListCtrl& list, int nRow) {
    list.SetCheck(nRow, list.GetCheck(nRow) == 1 ? FALSE : TRUE);
}

// The click is turned into WM_COMMAND on this same call stack, so the dialog's handler has
// finished when this returns.
void Press(CWnd& button) {
    button.SendMessage(BM_CLICK);
}

} // namespace

bool IsPushButton(const CWnd& wnd) {
    return wnd.GetWindowClass() == WC_BUTTON;
}

bool IsListView(const CWnd& wnd) {
    return wnd.GetWindowClass() == WC_LISTVIEW;
}

bool IsLabel(const CWnd& wnd) {
    return wnd.GetWindowClass() == WC_STATIC;
}

bool IsUsable(const CWnd& wnd) {
    const DWORD dwStyle = wnd.GetStyle();
    return (dwStyle & WS_VISIBLE) && !(dwStyle & WS_DISABLED);
}

bool IsTabStop(const CWnd& wnd) {
    return (wnd.GetStyle() & WS_TABSTOP) && IsUsable(wnd);
}

// A negative width makes FitEveryColumn leave the column alone, so a host that cannot measure text
// need not override this.
int DialogHost::FittedColumnWidth(const CListCtrl&, int) const {
    return -1;
}

double DialogHost::TypeAheadPauseMs() const {
    return ListTypeAhead::kDefaultPauseMs;
}

// Neither the dialog nor the host is owned; both must outlive the manager.
DialogManager::DialogManager(CDialog& dlg, DialogHost& host) : m_pDlg(&dlg), m_host(host) {}

std::vector<CWnd*> DialogManager::Controls() const {
    return m_pDlg->GetChildren();
}

void DialogManager::GiveInitialFocus() {
    // By platform convention, FALSE from OnInitDialog means that it has set the focus itself, so
    // nothing is moved here.
    if (!m_pDlg->GetInitDialogResult())
        return;
    const std::vector<CWnd*> controls = Controls();
    const auto first = std::find_if(controls.begin(), controls.end(),
                                    [](const CWnd* pControl) { return IsTabStop(*pControl); });
    if (first != controls.end())
        m_host.FocusControl(**first);
}

bool DialogManager::OnKey(const DialogKey& key) {
    const bool bPlain = !key.bShift && !key.bCtrl && !key.bAlt;
    switch (key.nKey) {
    case VK_TAB:
        return !key.bCtrl && !key.bAlt && MoveFocusByTab(key.bShift);
    case VK_RETURN:
        if (key.bCtrl || key.bAlt)
            return false;
        if (CWnd* pFocus = m_host.FocusedControl(); pFocus && IsPushButton(*pFocus))
            Press(*pFocus);
        else
            PressDefaultButton();
        return true;
    case VK_ESCAPE:
        SendCommand(IDCANCEL);
        return true;
    case VK_F1:
        if (!bPlain)
            return false;
        SendCommand(static_cast<int>(ID_HELP));
        return true;
    case VK_F4:
        if (!key.bAlt || key.bCtrl || key.bShift)
            return false;
        m_pDlg->SendMessage(WM_CLOSE);
        return true;
    default:
        break;
    }
    // Windows reports AltGr as Ctrl+Alt, so that pair is no mnemonic: it drops to the bAlt test
    // below and the key goes back to the caller.
    if (key.bAlt && !key.bCtrl) {
        const char letter = MnemonicLetter(key.ch);
        return letter != 0 && PressMnemonic(letter);
    }
    CWnd* pFocus = m_host.FocusedControl();
    if (!pFocus || key.bAlt)
        return false;
    // The cast rests on the window class alone, so a control of class WC_LISTVIEW must really be a
    // CListCtrl.
    if (IsListView(*pFocus))
        return OnListKey(static_cast<CListCtrl&>(*pFocus), key);
    if (IsPushButton(*pFocus) && !key.bCtrl) {
        if (key.nKey == VK_SPACE) {
            Press(*pFocus);
            return true;
        }
        // A button takes no characters: a letter is a mnemonic without Alt.
        const char letter = MnemonicLetter(key.ch);
        return letter != 0 && PressMnemonic(letter);
    }
    return false;
}

// Returns true even when no control can take the focus, so Tab never reaches the focused control
// as a character.
bool DialogManager::MoveFocusByTab(bool bBackward) {
    const std::vector<CWnd*> controls = Controls();
    const int nCount = static_cast<int>(controls.size());
    if (nCount == 0)
        return true;
    const auto focused = std::find(controls.begin(), controls.end(), m_host.FocusedControl());
    // Without a focused control the start is chosen so that the first step lands on an end:
    // forward from nCount - 1 to 0, backward from 0 to nCount - 1.
    const int nFrom = focused == controls.end() ? (bBackward ? 0 : nCount - 1)
                                                : static_cast<int>(focused - controls.begin());
    for (int nStep = 1; nStep <= nCount; ++nStep) {
        // The second nCount is added because % keeps the sign: of 4 controls, one step back from 0
        // gives -1 % 4 = -1, then 3. The last step returns to the start itself.
        const int nNext = ((nFrom + (bBackward ? -nStep : nStep)) % nCount + nCount) % nCount;
        if (IsTabStop(*controls[static_cast<size_t>(nNext)])) {
            m_host.FocusControl(*controls[static_cast<size_t>(nNext)]);
            return true;
        }
    }
    return true;
}

bool DialogManager::PressMnemonic(char letter) {
    const std::vector<CWnd*> controls = Controls();
    const int nCount = static_cast<int>(controls.size());
    const auto focused = std::find(controls.begin(), controls.end(), m_host.FocusedControl());
    const int nFrom = focused == controls.end() ? -1 : static_cast<int>(focused - controls.begin());
    // The controls with the letter, from the one after the focus round to the focus itself.
    std::vector<int> matches;
    // Starting after the focus is what makes a repeated letter cycle: with 4 controls and the
    // focus on 2, the order is 3, 0, 1, 2. Without a focus, nFrom is -1 and the order starts at 0.
    for (int nStep = 1; nStep <= nCount; ++nStep) {
        const int i = (nFrom + nStep + nCount) % nCount;
        const CWnd& control = *controls[static_cast<size_t>(i)];
        if ((IsPushButton(control) || IsLabel(control)) && IsUsable(control) &&
            MnemonicOf(control.GetWindowText().str()) == letter)
            matches.push_back(i);
    }
    if (matches.empty())
        return false;
    const int nTarget = matches.front();
    CWnd& target = *controls[static_cast<size_t>(nTarget)];
    // Only the nearest match counts here, even if a button shares the letter. The search does not
    // wrap, and a label with no tab stop after it still uses up the key.
    if (IsLabel(target)) {
        // A label's letter takes the focus to the next control that Tab reaches.
        for (int nNext = nTarget + 1; nNext < nCount; ++nNext) {
            if (IsTabStop(*controls[static_cast<size_t>(nNext)])) {
                m_host.FocusControl(*controls[static_cast<size_t>(nNext)]);
                break;
            }
        }
        return true;
    }
    m_host.FocusControl(target);
    if (matches.size() == 1)
        Press(target);
    return true;
}

bool DialogManager::OnListKey(CListCtrl& list, const DialogKey& key) {
    const int nFocusedRow = list.GetNextItem(-1, LVNI_FOCUSED);
    if (key.bCtrl) {
        // The keypad's plus: every column as wide as its texts.
        if (key.nKey == VK_ADD && !key.bShift) {
            FitEveryColumn(list);
            return true;
        }
        return false;
    }
    if (key.nKey == VK_SPACE) {
        if (nFocusedRow >= 0) {
            if (list.GetCheck(nFocusedRow) >= 0)
                ToggleCheck(list, nFocusedRow);
            else
                list.SetItemState(nFocusedRow, LVIS_SELECTED, LVIS_SELECTED);
        }
        return true;
    }
    if (const std::optional<ListKey> navigation = NavigationKey(key.nKey)) {
        // The host supplies what depends on the screen; row count and mode are overwritten from
        // the list itself. For a list that cannot scroll, the columns are rounded up: 10 rows at 4
        // per page need (10 + 3) / 4 = 3.
        ListGeometry geometry = m_host.ViewOf(list);
        geometry.nRows = list.GetItemCount();
        geometry.bListMode = (list.GetStyle() & LVS_TYPEMASK) == LVS_LIST;
        // A list that cannot scroll is laid out to show every row: its columns are all on the
        // page, however a presenter's font has cut the last of them.
        if (geometry.bListMode && (list.GetStyle() & LVS_NOSCROLL) && geometry.nRowsPerPage > 0)
            geometry.nColumnsPerPage =
                std::max(geometry.nColumnsPerPage,
                         (geometry.nRows + geometry.nRowsPerPage - 1) / geometry.nRowsPerPage);
        // Left and Right scroll a report list sideways, the list's own business.
        if (!geometry.bListMode && (*navigation == ListKey::Left || *navigation == ListKey::Right))
            return false;
        // With no focused row, nFocusedRow is -1. A negative target changes nothing, yet the key
        // still counts as handled.
        const int nTarget = NavigatedRow(*navigation, nFocusedRow, geometry);
        if (nTarget >= 0)
            list.SetItemState(nTarget, kSelectedAndFocused, kSelectedAndFocused);
        return true;
    }
    // A printable character searches the rows by their text; Space was a key of its own.
    if (key.ch > U' ' && key.ch != 0x7F) {
        // A prefix belongs to one list, so typing in another starts afresh. The remembered pointer
        // is only compared, never followed.
        if (m_pTypedList != &list)
            m_typeAhead = ListTypeAhead();
        m_pTypedList = &list;
        // Gathered anew for each character, so the search sees the current rows; only column 0
        // takes part, in its displayed form.
        std::vector<std::u32string> texts;
        texts.reserve(static_cast<size_t>(list.GetItemCount()));
        for (int nRow = 0; nRow < list.GetItemCount(); ++nRow)
            texts.push_back(ShownText(list.GetItemTextView(nRow, 0)));
        const int nRow =
            m_typeAhead.Type(texts, nFocusedRow, key.ch, key.timeMs, m_host.TypeAheadPauseMs());
        if (nRow >= 0)
            list.SetItemState(nRow, kSelectedAndFocused, kSelectedAndFocused);
        return true;
    }
    return false;
}

void DialogManager::FitEveryColumn(CListCtrl& list) {
    if ((list.GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return;
    for (int nColumn = 0; nColumn < list.GetColumnCount(); ++nColumn) {
        const int nWidth = m_host.FittedColumnWidth(list, nColumn);
        if (nWidth >= 0)
            list.SetColumnWidth(nColumn, nWidth);
    }
}

void DialogManager::OnButtonClick(CWnd& button) {
    if (!IsUsable(button))
        return;
    // The focus moves before the press, so the command handler already finds the button focused.
    m_host.FocusControl(button);
    Press(button);
}

void DialogManager::OnRowPress(CListCtrl& list, int nRow, RowPress press) {
    if (!IsUsable(list))
        return;
    m_host.FocusControl(list);
    if (nRow < 0 || nRow >= list.GetItemCount()) {
        // Where there is no row, either button: the selection goes, the focused row stays.
        DeselectAll(list);
        return;
    }
    // A press on a check box changes the tick and leaves selection and focused row alone. On a row
    // without a check box it falls through and selects the row.
    if (press == RowPress::CheckBox && list.GetCheck(nRow) >= 0) {
        ToggleCheck(list, nRow);
        return;
    }
    // The right button selects the row as the left one does, and ticks nothing.
    list.SetItemState(nRow, kSelectedAndFocused, kSelectedAndFocused);
}

void DialogManager::OnClose() {
    // A dialog that has already ended gets no second WM_CLOSE.
    if (!m_pDlg->IsEnded())
        m_pDlg->SendMessage(WM_CLOSE);
}

// The first default button in creation order decides; IDOK is sent only when there is none.
void DialogManager::PressDefaultButton() {
    for (CWnd* pControl : Controls()) {
        const auto* pButton = dynamic_cast<const CButton*>(pControl);
        if (pButton && pButton->IsDefaultButton()) {
            // A default button that is disabled takes Enter and does nothing.
            if (IsUsable(*pControl))
                Press(*pControl);
            return;
        }
    }
    SendCommand(IDOK);
}

// Packs the id and BN_CLICKED as a button's click does, but with lParam 0, since no control sent
// it. Escape and F1 therefore work in a dialog without such buttons.
void DialogManager::SendCommand(int nID) {
    m_pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(nID), BN_CLICKED), 0);
}

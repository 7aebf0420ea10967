/*
 * Reads and drives the controls of a dialog in the test's own process through Win32 calls and
 * list-view macros. Control turns a dialog and an id into a window for the queries to ask and the
 * input helpers to send messages to. RowRect finds where a row lies, and Click strikes a point
 * there. Input is sent rather than posted, so the control has handled it when a helper returns and
 * the next query sees its effect.
 */
#include "NativeProbe.h"

#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

namespace probe {

namespace {

// Looks among the dialog's direct children and gives null when none has the id.
HWND Control(void* hDlg, int nID) {
    return GetDlgItem(static_cast<HWND>(hDlg), nID);
}

// The point is in the list's client coordinates, the same ones RowRect returns.
void Click(HWND hList, LONG x, LONG y) {
    const LPARAM point = MAKELPARAM(x, y);
    SendMessageW(hList, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(hList, WM_LBUTTONUP, 0, point);
}

RECT RowRect(HWND hList, int nRow, int nPart) {
    RECT rect{};
    ListView_GetItemRect(hList, nRow, &rect, nPart);
    return rect;
}

} // namespace

void ShowPainted(void* hDlg) {
    const auto hWnd = static_cast<HWND>(hDlg);
    ShowWindow(hWnd, SW_SHOWNA);
    // RDW_UPDATENOW paints before the call returns, so WaitsForPaint then reports only what was
    // invalidated later.
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

bool WaitsForPaint(void* hDlg, int nID) {
    // With no rectangle and no erasing this only asks: the update region stays as it was.
    return GetUpdateRect(Control(hDlg, nID), nullptr, FALSE) != FALSE;
}

int RowCount(void* hDlg, int nID) {
    return ListView_GetItemCount(Control(hDlg, nID));
}

std::u16string RowText(void* hDlg, int nID, int nRow, int nColumn) {
    wchar_t text[256] = {};
    // The list writes straight through this pointer, which works only within one process. Text
    // beyond 255 characters is cut.
    ListView_GetItemText(Control(hDlg, nID), nRow, nColumn, text, 256);
    return reinterpret_cast<const char16_t*>(text);
}

bool IsChecked(void* hDlg, int nID, int nRow) {
    // The macro gives the state image's index less one: a ticked box is 2 - 1 = 1, an unticked one
    // 1 - 1 = 0.
    return ListView_GetCheckState(Control(hDlg, nID), nRow) != 0;
}

bool IsSelected(void* hDlg, int nID, int nRow) {
    return (ListView_GetItemState(Control(hDlg, nID), nRow, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

std::u16string AccessibleName(void* hDlg, int nID) {
    // IAccessible's id, as the system's documentation gives it.
    static constexpr IID kIAccessible = {
        0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
    // A static local, so COM is started once, on the thread that makes the first call.
    static const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)started;
    IAccessible* pAccessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(Control(hDlg, nID), static_cast<DWORD>(OBJID_CLIENT),
                                          kIAccessible, reinterpret_cast<void**>(&pAccessible))) ||
        !pAccessible)
        return u"?";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::u16string result;
    if (SUCCEEDED(pAccessible->get_accName(self, &name)) && name) {
        // The length comes from the BSTR itself, and the caller must free it. A control without a
        // name leaves the result empty, unlike the "?" above.
        result.assign(reinterpret_cast<const char16_t*>(name), SysStringLen(name));
        SysFreeString(name);
    }
    pAccessible->Release();
    return result;
}

int FocusedRow(void* hDlg, int nID) {
    // Starting at -1 includes row 0 in the search; -1 comes back when no row has the focus.
    return ListView_GetNextItem(Control(hDlg, nID), -1, LVNI_FOCUSED);
}

std::u16string Text(void* hDlg, int nID) {
    wchar_t text[256] = {};
    // Id 0 stands for the dialog itself and reads its caption.
    GetWindowTextW(nID == 0 ? static_cast<HWND>(hDlg) : Control(hDlg, nID), text, 256);
    return reinterpret_cast<const char16_t*>(text);
}

bool IsEnabled(void* hDlg, int nID) {
    return IsWindowEnabled(Control(hDlg, nID)) != FALSE;
}

int Dpi(void* hDlg) {
    return static_cast<int>(GetDpiForWindow(static_cast<HWND>(hDlg)));
}

int ColumnWidth(void* hDlg, int nID, int nColumn) {
    return ListView_GetColumnWidth(Control(hDlg, nID), nColumn);
}

void DragColumnEdge(void* hDlg, int nID, int nColumn, int nWidth) {
    // The header changes the item and tells its list, as at the end of a drag.
    const HWND hHeader = ListView_GetHeader(Control(hDlg, nID));
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = nWidth;
    Header_SetItem(hHeader, nColumn, &item);
}

void ClickCheckBox(void* hDlg, int nID, int nRow) {
    const HWND hList = Control(hDlg, nID);
    const RECT bounds = RowRect(hList, nRow, LVIR_BOUNDS);
    // Eight pixels in from the row's left edge, at half its height: a row from y 20 to 38 is
    // clicked at y 29.
    Click(hList, bounds.left + 8, (bounds.top + bounds.bottom) / 2);
}

void RightClickCheckBox(void* hDlg, int nID, int nRow) {
    const HWND hList = Control(hDlg, nID);
    const RECT bounds = RowRect(hList, nRow, LVIR_BOUNDS);
    const LPARAM point = MAKELPARAM(bounds.left + 8, (bounds.top + bounds.bottom) / 2);
    SendMessageW(hList, WM_RBUTTONDOWN, MK_RBUTTON, point);
    SendMessageW(hList, WM_RBUTTONUP, 0, point);
}

void ClickRow(void* hDlg, int nID, int nRow) {
    const HWND hList = Control(hDlg, nID);
    const RECT label = RowRect(hList, nRow, LVIR_LABEL);
    Click(hList, label.left + 4, (label.top + label.bottom) / 2);
}

void ClickBelowRows(void* hDlg, int nID) {
    const HWND hList = Control(hDlg, nID);
    RECT client{};
    GetClientRect(hList, &client);
    // Hits empty space only while the rows end above the last two pixels of the client area.
    Click(hList, 4, client.bottom - 2);
}

void PressDown(void* hDlg, int nID) {
    SendMessageW(Control(hDlg, nID), WM_KEYDOWN, VK_DOWN, 0x01500001);
}

void PressSpace(void* hDlg, int nID) {
    const HWND hList = Control(hDlg, nID);
    SendMessageW(hList, WM_KEYDOWN, VK_SPACE, 0x00390001);
    // A sent key skips the message loop, where TranslateMessage would make the WM_CHAR, so it is
    // sent by hand.
    SendMessageW(hList, WM_CHAR, L' ', 0x00390001);
}

void PressButton(void* hDlg, int nID) {
    SendMessageW(Control(hDlg, nID), BM_CLICK, 0, 0);
}

} // namespace probe

/*
 * Measures a left click on a list row in a live dialog by sending the mouse messages straight to
 * the list and then forcing both lists to repaint, so that neither step waits for a message loop.
 */
#include "NativeClick.h"

#include <windows.h>

#include <commctrl.h>

#include <chrono>

namespace bench_native {

void Show(void* hDlg) {
    const auto hWnd = static_cast<HWND>(hDlg);
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
}

ClickTimes TimeCheckBoxClick(void* hDlg, int nListID, int nRow, int nPaintedListID) {
    const auto hWnd = static_cast<HWND>(hDlg);
    const HWND hList = GetDlgItem(hWnd, nListID);
    const HWND hPainted = GetDlgItem(hWnd, nPaintedListID);
    RECT bounds{};
    ListView_GetItemRect(hList, nRow, &bounds, LVIR_BOUNDS);
    // Client coordinates of the list: 8 pixels in from the row's left edge and halfway down, so a
    // row from 40 to 58 is clicked at y = 49.
    const LPARAM point = MAKELPARAM(bounds.left + 8, (bounds.top + bounds.bottom) / 2);
    const auto start = std::chrono::steady_clock::now();
    SendMessageW(hList, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(hList, WM_LBUTTONUP, 0, point);
    const auto handled = std::chrono::steady_clock::now();
    // What the click invalidated is painted now rather than when the loop is idle.
    UpdateWindow(hList);
    UpdateWindow(hPainted);
    const auto stop = std::chrono::steady_clock::now();
    using Ms = std::chrono::duration<double, std::milli>;
    // Both times count from start, so painted includes handled.
    return {Ms(handled - start).count(), Ms(stop - start).count()};
}

int RowCount(void* hDlg, int nListID) {
    return ListView_GetItemCount(GetDlgItem(static_cast<HWND>(hDlg), nListID));
}

} // namespace bench_native

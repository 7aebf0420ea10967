#include "NativeListKeys.h"

#include <commctrl.h>

#include <algorithm>

namespace native {

namespace {

bool IsListMode(HWND hList) {
    return (GetWindowLongW(hList, GWL_STYLE) & LVS_TYPEMASK) == LVS_LIST;
}

bool SelectsWholeRows(HWND hList) {
    return (ListView_GetExtendedListViewStyle(hList) & LVS_EX_FULLROWSELECT) != 0;
}

// Rows in one column of a list-mode list, at least 1.
int RowsPerColumn(HWND hList) {
    RECT client{};
    RECT row{};
    GetClientRect(hList, &client);
    if (ListView_GetItemCount(hList) == 0 || !ListView_GetItemRect(hList, 0, &row, LVIR_BOUNDS))
        return 1;
    const int nHeight = row.bottom - row.top;
    return nHeight > 0 ? std::max(1, static_cast<int>(client.bottom / nHeight)) : 1;
}

} // namespace

ListHit HitTestList(HWND hList, LPARAM lParam) {
    LVHITTESTINFO info{};
    info.pt.x = static_cast<short>(LOWORD(lParam));
    info.pt.y = static_cast<short>(HIWORD(lParam));
    ListView_SubItemHitTest(hList, &info);
    ListHit hit;
    if (info.iItem < 0 || !(info.flags & LVHT_ONITEM))
        return hit;
    // Without full-row selection only the first column's cell stands for its row.
    if (!IsListMode(hList) && info.iSubItem != 0 && !SelectsWholeRows(hList))
        return hit;
    hit.nRow = info.iItem;
    hit.bOnCheckBox = (info.flags & LVHT_ONITEMSTATEICON) != 0 &&
                      (ListView_GetExtendedListViewStyle(hList) & LVS_EX_CHECKBOXES) != 0;
    return hit;
}

bool IsListKey(UINT nKey) {
    switch (nKey) {
    case VK_SPACE:
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END:
        return true;
    default:
        return false;
    }
}

ListView ViewOfList(HWND hList) {
    ListView view;
    view.nTopRow = std::max(0, ListView_GetTopIndex(hList));
    const int nPerPage = std::max(1, static_cast<int>(ListView_GetCountPerPage(hList)));
    if (IsListMode(hList)) {
        view.nRowsPerPage = RowsPerColumn(hList);
        view.nColumnsPerPage = std::max(1, nPerPage / view.nRowsPerPage);
    } else {
        view.nRowsPerPage = nPerPage;
    }
    return view;
}

} // namespace native

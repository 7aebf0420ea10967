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

// Rows in one column of a list-mode list, at least 1: as the list itself placed them, the rows
// before the first that stands in another column.
int RowsPerColumn(HWND hList) {
    const int nRows = ListView_GetItemCount(hList);
    POINT first{};
    if (nRows == 0 || !ListView_GetItemPosition(hList, 0, &first))
        return 1;
    for (int nRow = 1; nRow < nRows; ++nRow) {
        POINT at{};
        if (ListView_GetItemPosition(hList, nRow, &at) && at.x != first.x)
            return nRow;
    }
    // One column holds them all: as many as its height would.
    RECT client{};
    RECT row{};
    GetClientRect(hList, &client);
    if (!ListView_GetItemRect(hList, 0, &row, LVIR_BOUNDS) || row.bottom <= row.top)
        return nRows;
    return std::max(nRows, static_cast<int>(client.bottom / (row.bottom - row.top)));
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

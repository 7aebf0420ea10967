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

int NavigatedRow(HWND hList, UINT nKey, int nFocused) {
    const int nCount = ListView_GetItemCount(hList);
    const bool bListMode = IsListMode(hList);
    const int nPage = bListMode ? RowsPerColumn(hList)
                                : std::max(1, static_cast<int>(ListView_GetCountPerPage(hList)));
    int nTarget = 0;
    switch (nKey) {
    case VK_UP:
        nTarget = nFocused - 1;
        break;
    case VK_DOWN:
        nTarget = nFocused + 1;
        break;
    case VK_LEFT:
        if (!bListMode)
            return kNotNavigation;
        nTarget = nFocused - nPage;
        break;
    case VK_RIGHT:
        if (!bListMode)
            return kNotNavigation;
        nTarget = nFocused + nPage;
        break;
    case VK_PRIOR:
        nTarget = nFocused - nPage;
        break;
    case VK_NEXT:
        nTarget = nFocused + nPage;
        break;
    case VK_HOME:
        nTarget = 0;
        break;
    case VK_END:
        nTarget = nCount - 1;
        break;
    default:
        return kNotNavigation;
    }
    if (nCount == 0)
        return -1;
    // Without a focused row the first key lands on the first row.
    if (nFocused < 0)
        return nKey == VK_END ? nCount - 1 : 0;
    return std::clamp(nTarget, 0, nCount - 1);
}

} // namespace native

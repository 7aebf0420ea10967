#include "NativeFit.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>

namespace native {

namespace {

// Smaller than this a check box is no longer a target a user can hit.
constexpr int kSmallestCheckBox = 9;

// How many rows the list puts in its first column, as it lays them out itself.
int RowsInFirstColumn(HWND hList, int nRows) {
    RECT first{};
    if (nRows <= 0 || !ListView_GetItemRect(hList, 0, &first, LVIR_BOUNDS))
        return 0;
    int nInColumn = 1;
    for (; nInColumn < nRows; ++nInColumn) {
        RECT row{};
        ListView_GetItemRect(hList, nInColumn, &row, LVIR_BOUNDS);
        if (row.left != first.left)
            break;
    }
    return nInColumn;
}

// The two state images of a check-box list, unchecked and checked, at the size given: the
// look's own check box where the look is themed, the classic one elsewhere.
HIMAGELIST MakeCheckBoxImages(HWND hList, int nSize) {
    const HIMAGELIST hImages = ImageList_Create(nSize, nSize, ILC_COLOR32, 2, 0);
    const HDC hdcList = GetDC(hList);
    const HDC hdc = CreateCompatibleDC(hdcList);
    const HBITMAP hBitmap = CreateCompatibleBitmap(hdcList, nSize * 2, nSize);
    ReleaseDC(hList, hdcList);
    const HGDIOBJ hOld = SelectObject(hdc, hBitmap);
    const RECT all{0, 0, nSize * 2, nSize};
    FillRect(hdc, &all, GetSysColorBrush(COLOR_WINDOW));
    const HTHEME hTheme = IsAppThemed() ? OpenThemeData(hList, L"BUTTON") : nullptr;
    for (int nImage = 0; nImage < 2; ++nImage) {
        RECT box{nImage * nSize, 0, (nImage + 1) * nSize, nSize};
        if (hTheme)
            DrawThemeBackground(hTheme, hdc, BP_CHECKBOX,
                                nImage ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL, &box, nullptr);
        else
            DrawFrameControl(hdc, &box, DFC_BUTTON,
                             DFCS_BUTTONCHECK | DFCS_FLAT | (nImage ? DFCS_CHECKED : 0));
    }
    if (hTheme)
        CloseThemeData(hTheme);
    SelectObject(hdc, hOld);
    DeleteDC(hdc);
    ImageList_Add(hImages, hBitmap, nullptr);
    DeleteObject(hBitmap);
    return hImages;
}

int StateImageHeight(HWND hList) {
    int cx = 0;
    int cy = 0;
    if (const HIMAGELIST hImages = ListView_GetImageList(hList, LVSIL_STATE))
        ImageList_GetIconSize(hImages, &cx, &cy);
    return cy;
}

} // namespace

int FitListModeRows(HWND hList, int nColumnWidth) {
    const int nRows = ListView_GetItemCount(hList);
    RECT window{};
    RECT client{};
    GetWindowRect(hList, &window);
    GetClientRect(hList, &client);
    if (nColumnWidth <= 0)
        return nColumnWidth;
    const int nColumns = std::max<int>(1, (window.right - window.left) / nColumnWidth);
    const int nWidth = std::min<int>(nColumnWidth, std::max<int>(1, client.right / nColumns));
    if (ListView_GetColumnWidth(hList, 0) != nWidth)
        ListView_SetColumnWidth(hList, 0, nWidth);
    if (nRows <= 0)
        return nWidth;
    const int nWanted = (nRows + nColumns - 1) / nColumns;
    if (!(ListView_GetExtendedListViewStyle(hList) & LVS_EX_CHECKBOXES))
        return nWidth;
    // The list takes its row height from the taller of its text and its state images; smaller
    // boxes give shorter rows, down to the text's own height.
    for (int nSize = StateImageHeight(hList) - 1;
         nSize >= kSmallestCheckBox && RowsInFirstColumn(hList, nRows) < nWanted; --nSize) {
        const HIMAGELIST hOld =
            ListView_SetImageList(hList, MakeCheckBoxImages(hList, nSize), LVSIL_STATE);
        if (hOld)
            ImageList_Destroy(hOld);
    }
    return nWidth;
}

} // namespace native

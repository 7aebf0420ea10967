#pragma once

#include "NativeDialog.h"

#include <windows.h>

// Where a click lands in a list-view, which keys the layer's rules take and how the list is
// scrolled, from the control's own geometry; the system's side of the lists' input.
namespace native {

struct ListHit {
    int nRow = -1; // -1: no row
    bool bOnCheckBox = false;
};

// lParam is the mouse message's client position.
[[nodiscard]] ListHit HitTestList(HWND hList, LPARAM lParam);

// The keys the layer's list rules take.
[[nodiscard]] bool IsListKey(UINT nKey);

// Rows a page (a column's in list mode), the top row, whole columns shown.
[[nodiscard]] ListView ViewOfList(HWND hList);

} // namespace native

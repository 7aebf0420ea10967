#pragma once

#include <windows.h>

// Where a click lands in a list-view and where a key moves its focus, from the control's own
// geometry; the system's side of the lists' input.
namespace native {

struct ListHit {
    int nRow = -1; // -1: no row
    bool bOnCheckBox = false;
};

// lParam is the mouse message's client position.
[[nodiscard]] ListHit HitTestList(HWND hList, LPARAM lParam);

inline constexpr int kNotNavigation = -2;

// The row a navigation key moves the focus to (-1: none, there being no rows), or
// kNotNavigation for a key that does not navigate.
[[nodiscard]] int NavigatedRow(HWND hList, UINT nKey, int nFocused);

} // namespace native

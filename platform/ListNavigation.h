#pragma once

// Where a navigation key moves the focused row of a list, as the platform's list-view moves it.
// Up and Down step one row, Home and End go to the ends. In report mode Page Down goes to the
// last row the view shows whole, and from there a page further, keeping that row in view; Page
// Up mirrors it from the top row. In list mode, where rows flow into columns, Left and Right
// step a column and stay put where there is no row, and Page Up and Page Down step every
// column the view shows. Each presenter maps its toolkit's keys to these.
enum class ListKey { Up, Down, Home, End, PageUp, PageDown, Left, Right };

struct ListGeometry {
    int nRows = 0;
    // Whole rows the view shows: the page in report mode, a column in list mode.
    int nRowsPerPage = 1;
    bool bListMode = false;
    // The first row the view shows, and in list mode how many whole columns it shows.
    int nTopRow = 0;
    int nColumnsPerPage = 1;
};

// The row the key moves the focus to; -1 when the key does not move it: Left and Right in
// report mode, Up with no focused row, an empty list.
[[nodiscard]] int NavigatedRow(ListKey key, int nFocusedRow, const ListGeometry& geometry);

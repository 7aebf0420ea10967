#pragma once

// Where a navigation key moves the focused row of a list, as a list-view does it: Up and Down
// step one row, Home and End go to the ends, Page Up and Page Down jump a page. In list mode,
// where rows flow into columns, Left and Right step a whole column. With no focused row any
// key starts at the first row. Each presenter maps its toolkit's keys to these.
enum class ListKey { Up, Down, Home, End, PageUp, PageDown, Left, Right };

struct ListGeometry {
    int nRows = 0;
    // Whole rows that fit in the view: the page in report mode, a column in list mode.
    int nRowsPerPage = 1;
    bool bListMode = false;
};

// The row the key moves the focus to; -1 when the key does not move it in this mode (Left and
// Right in report mode) or the list is empty.
[[nodiscard]] int NavigatedRow(ListKey key, int nFocusedRow, const ListGeometry& geometry);

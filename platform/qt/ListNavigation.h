#pragma once

#include <Qt>

// Where a navigation key moves the focused row of a list, as a list-view does it: Up and Down
// step one row, Home and End go to the ends, Page Up and Page Down jump a page. In list mode,
// where rows flow into columns, Left and Right step a whole column. With no focused row any
// key starts at the first row. -1: the key is not a navigation key, or the list is empty.
struct ListGeometry {
    int nRows = 0;
    // Whole rows that fit in the view: the page in report mode, a column in list mode.
    int nRowsPerPage = 1;
    bool bListMode = false;
};

[[nodiscard]] int navigatedRow(Qt::Key key, int nFocusedRow, const ListGeometry& geometry);

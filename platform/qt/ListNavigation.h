#pragma once

#include <QString>
#include <Qt>

#include <vector>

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

// Where typing moves the focused row: to the first row whose text begins with the typed prefix,
// letters compared without case, searching from the row after the focused one for a single
// letter (so that typing it again steps on) and from the focused row itself for a longer
// prefix, wrapping round at the end. -1 when no row begins with it.
[[nodiscard]] int typedAheadRow(const std::vector<QString>& texts, int nFocusedRow,
                                const QString& prefix);

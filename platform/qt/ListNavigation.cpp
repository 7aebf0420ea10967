/*
 * Works out a list's new focused row from a navigation key or from typed text. Both functions use
 * plain row numbers, keep no state and return -1 when there is no row to move to.
 */
#include "ListNavigation.h"

#include <algorithm>

int navigatedRow(Qt::Key key, int nFocusedRow, const ListGeometry& geometry) {
    const int nLast = geometry.nRows - 1;
    if (nLast < 0)
        return -1;
    const int nPage = std::max(1, geometry.nRowsPerPage);
    // A page jump in report mode keeps one row of the old page in view.
    const int nPageStep = geometry.bListMode ? nPage : std::max(1, nPage - 1);
    int nTarget = 0;
    switch (key) {
    case Qt::Key_Up:
        nTarget = nFocusedRow - 1;
        break;
    case Qt::Key_Down:
        nTarget = nFocusedRow + 1;
        break;
    case Qt::Key_Home:
        nTarget = 0;
        break;
    case Qt::Key_End:
        nTarget = nLast;
        break;
    case Qt::Key_PageUp:
        nTarget = nFocusedRow - nPageStep;
        break;
    case Qt::Key_PageDown:
        nTarget = nFocusedRow + nPageStep;
        break;
    case Qt::Key_Left:
        if (!geometry.bListMode)
            return -1;
        nTarget = nFocusedRow - nPage;
        break;
    case Qt::Key_Right:
        if (!geometry.bListMode)
            return -1;
        nTarget = nFocusedRow + nPage;
        break;
    default:
        return -1;
    }
    // Tested after the switch, so that a key that does not navigate still gives -1 here.
    if (nFocusedRow < 0)
        return key == Qt::Key_End ? nLast : 0;
    // A jump past either end stops at that end: Page Up by 9 from row 3 gives -6, so row 0.
    return std::clamp(nTarget, 0, nLast);
}

int typedAheadRow(const std::vector<QString>& texts, int nFocusedRow, const QString& prefix) {
    const int nRows = static_cast<int>(texts.size());
    if (nRows == 0 || prefix.isEmpty())
        return -1;
    // With the last of 5 rows focused, a single letter gives 5, which the modulo below turns into
    // row 0.
    const int nStart = std::clamp(prefix.size() == 1 ? nFocusedRow + 1 : nFocusedRow, 0, nRows);
    for (int step = 0; step < nRows; ++step) {
        const int row = (nStart + step) % nRows;
        if (texts[static_cast<size_t>(row)].startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

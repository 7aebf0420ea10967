#include "ListNavigation.h"

#include <algorithm>

namespace {

int ReportModeTarget(ListKey key, int nFocusedRow, const ListGeometry& geometry) {
    const int nPage = std::max(1, geometry.nRowsPerPage);
    const int nTop = std::clamp(geometry.nTopRow, 0, geometry.nRows - 1);
    const int nBottom = std::min(nTop + nPage - 1, geometry.nRows - 1);
    // From the edge of the page a page further, the edge row staying in view.
    const int nStep = std::max(1, nPage - 1);
    switch (key) {
    case ListKey::PageDown:
        return nFocusedRow == nBottom ? nFocusedRow + nStep : nBottom;
    case ListKey::PageUp:
        return nFocusedRow == nTop ? nFocusedRow - nStep : nTop;
    default:
        return -1;
    }
}

} // namespace

int NavigatedRow(ListKey key, int nFocusedRow, const ListGeometry& geometry) {
    const int nLast = geometry.nRows - 1;
    if (nLast < 0)
        return -1;
    const int nColumn = std::max(1, geometry.nRowsPerPage);
    const int nListPage = nColumn * std::max(1, geometry.nColumnsPerPage);
    switch (key) {
    case ListKey::Up:
    case ListKey::Down: {
        const int nTarget = nFocusedRow + (key == ListKey::Up ? -1 : 1);
        // Past either end the focus stays; with none, Up finds no row above it.
        return nTarget < 0 || nTarget > nLast ? nFocusedRow : nTarget;
    }
    case ListKey::Home:
        return 0;
    case ListKey::End:
        return nLast;
    case ListKey::Left:
    case ListKey::Right: {
        if (!geometry.bListMode)
            return -1;
        // With no focused row, a step from before the first.
        if (nFocusedRow < 0)
            return key == ListKey::Right ? 0 : -1;
        const int nTarget = nFocusedRow + (key == ListKey::Left ? -nColumn : nColumn);
        return nTarget < 0 || nTarget > nLast ? nFocusedRow : nTarget;
    }
    case ListKey::PageUp:
    case ListKey::PageDown: {
        const int nTarget = geometry.bListMode
                                ? nFocusedRow + (key == ListKey::PageUp ? -nListPage : nListPage)
                                : ReportModeTarget(key, nFocusedRow, geometry);
        return std::clamp(nTarget, 0, nLast);
    }
    }
    return -1;
}

#include "ListNavigation.h"

#include <algorithm>

int NavigatedRow(ListKey key, int nFocusedRow, const ListGeometry& geometry) {
    const int nLast = geometry.nRows - 1;
    if (nLast < 0)
        return -1;
    const int nPage = std::max(1, geometry.nRowsPerPage);
    // A page jump in report mode keeps one row of the old page in view.
    const int nPageStep = geometry.bListMode ? nPage : std::max(1, nPage - 1);
    int nTarget = 0;
    switch (key) {
    case ListKey::Up:
        nTarget = nFocusedRow - 1;
        break;
    case ListKey::Down:
        nTarget = nFocusedRow + 1;
        break;
    case ListKey::Home:
        nTarget = 0;
        break;
    case ListKey::End:
        nTarget = nLast;
        break;
    case ListKey::PageUp:
        nTarget = nFocusedRow - nPageStep;
        break;
    case ListKey::PageDown:
        nTarget = nFocusedRow + nPageStep;
        break;
    case ListKey::Left:
    case ListKey::Right:
        if (!geometry.bListMode)
            return -1;
        nTarget = key == ListKey::Left ? nFocusedRow - nPage : nFocusedRow + nPage;
        break;
    }
    if (nFocusedRow < 0)
        return key == ListKey::End ? nLast : 0;
    return std::clamp(nTarget, 0, nLast);
}

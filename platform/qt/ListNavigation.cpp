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
    if (nFocusedRow < 0)
        return key == Qt::Key_End ? nLast : 0;
    return std::clamp(nTarget, 0, nLast);
}

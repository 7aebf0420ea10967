/*
 * Turns Qt key codes into the ListKey values NavigatedRow works on, and looks up the row that
 * typed text leads to. Both functions compute a row from their arguments alone and change nothing,
 * so moving the focus is left to the caller.
 */
#include "QtListKeys.h"

#include <algorithm>

int navigatedRow(Qt::Key key, int nFocusedRow, const ListGeometry& geometry) {
    ListKey listKey = ListKey::Up;
    switch (key) {
    case Qt::Key_Up:
        break;
    case Qt::Key_Down:
        listKey = ListKey::Down;
        break;
    case Qt::Key_Home:
        listKey = ListKey::Home;
        break;
    case Qt::Key_End:
        listKey = ListKey::End;
        break;
    case Qt::Key_PageUp:
        listKey = ListKey::PageUp;
        break;
    case Qt::Key_PageDown:
        listKey = ListKey::PageDown;
        break;
    case Qt::Key_Left:
        listKey = ListKey::Left;
        break;
    case Qt::Key_Right:
        listKey = ListKey::Right;
        break;
    default:
        return -1;
    }
    return NavigatedRow(listKey, nFocusedRow, geometry);
}

int typedAheadRow(const std::vector<QString>& texts, int nFocusedRow, const QString& prefix) {
    const int nRows = static_cast<int>(texts.size());
    if (nRows == 0 || prefix.isEmpty())
        return -1;
    // With 5 rows and row 4 focused, one letter starts at 5, which the modulo below wraps to row
    // 0.
    const int nStart = std::clamp(prefix.size() == 1 ? nFocusedRow + 1 : nFocusedRow, 0, nRows);
    for (int step = 0; step < nRows; ++step) {
        const int row = (nStart + step) % nRows;
        if (texts[static_cast<size_t>(row)].startsWith(prefix, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

/*
 * Lets selection changes through only while followRow or forgetAll is running. Those two raise
 * m_bFollowing, and the overrides drop a call that comes while it is down.
 */
#include "ListSelectionMirror.h"

#include <QScopedValueRollback>

ListSelectionMirror::ListSelectionMirror(QAbstractItemModel* model, bool bWholeRows,
                                         QObject* parent)
    : QItemSelectionModel(model, parent), m_bWholeRows(bWholeRows) {}

void ListSelectionMirror::followRow(int row, bool bSelected, bool bFocused) {
    const QAbstractItemModel* pModel = model();
    if (!pModel || row < 0 || row >= pModel->rowCount())
        return;
    const QScopedValueRollback following(m_bFollowing, true);
    const QModelIndex first = pModel->index(row, 0);
    const QModelIndex last = m_bWholeRows ? pModel->index(row, pModel->columnCount() - 1) : first;
    QItemSelectionModel::select(QItemSelection(first, last), bSelected ? Select : Deselect);
    // NoUpdate leaves the selection set just above as it is.
    if (bFocused)
        QItemSelectionModel::setCurrentIndex(first, NoUpdate);
    else if (currentIndex().row() == row)
        QItemSelectionModel::clearCurrentIndex();
}

void ListSelectionMirror::setWholeRows(bool bWholeRows) {
    m_bWholeRows = bWholeRows;
}

void ListSelectionMirror::forgetAll() {
    // Needed although the base class is named below: its clear() calls the virtual
    // clearCurrentIndex(), which would otherwise do nothing.
    const QScopedValueRollback following(m_bFollowing, true);
    QItemSelectionModel::clear();
}

void ListSelectionMirror::setCurrentIndex(const QModelIndex& index, SelectionFlags command) {
    if (m_bFollowing)
        QItemSelectionModel::setCurrentIndex(index, command);
}

void ListSelectionMirror::select(const QModelIndex& index, SelectionFlags command) {
    if (m_bFollowing)
        QItemSelectionModel::select(index, command);
}

void ListSelectionMirror::select(const QItemSelection& selection, SelectionFlags command) {
    if (m_bFollowing)
        QItemSelectionModel::select(selection, command);
}

void ListSelectionMirror::clear() {
    if (m_bFollowing)
        QItemSelectionModel::clear();
}

void ListSelectionMirror::clearCurrentIndex() {
    if (m_bFollowing)
        QItemSelectionModel::clearCurrentIndex();
}

/*
 * Presents a list control to Qt's views as a flat table, reading rows, texts and check marks from
 * the control on each request. Only the column count is kept here, so that it changes inside Qt's
 * begin/end calls. Edits go to the control, whose notifications come back as model signals. Once
 * the control is destroyed the pointer is null and queries answer as for an empty table.
 */
#include "ListCtrlModel.h"

#include "QtDisplayText.h"

#include <algorithm>

namespace {

constexpr UINT kRowStates = LVIS_SELECTED | LVIS_FOCUSED;

// A list always has its first column of texts, whether or not a heading was inserted for it.
int modelColumns(const CListCtrl& list) {
    return std::max(1, list.GetColumnCount());
}

} // namespace

ListCtrlModel::ListCtrlModel(CListCtrl& list, QObject* parent)
    : QAbstractTableModel(parent), m_pList(&list), m_nColumns(modelColumns(list)) {
    list.SetObserver(this);
}

// The observer is cleared only if it is still this model, so a later observer keeps its place.
ListCtrlModel::~ListCtrlModel() {
    if (m_pList && m_pList->GetObserver() == this)
        m_pList->SetObserver(nullptr);
}

bool ListCtrlModel::hasCheckBoxes() const {
    return m_pList && (m_pList->GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0;
}

bool ListCtrlModel::isValidCell(const QModelIndex& index) const {
    // Not checkIndex: views ask about invalid indexes on purpose, and it would log each one.
    return m_pList && index.isValid() && index.model() == this && index.row() < rowCount() &&
           index.column() < columnCount();
}

// A valid parent is a cell, and cells of a table have no children.
int ListCtrlModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_pList)
        return 0;
    return m_pList->GetItemCount();
}

int ListCtrlModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_pList)
        return 0;
    return m_nColumns;
}

QVariant ListCtrlModel::data(const QModelIndex& index, int role) const {
    if (!isValidCell(index))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return displayText(m_pList->GetItemTextView(index.row(), index.column()));
    case Qt::CheckStateRole:
        if (index.column() != 0 || !hasCheckBoxes())
            return {};
        // Any answer other than 1 shows as unchecked.
        return static_cast<int>(m_pList->GetCheck(index.row()) == 1 ? Qt::Checked : Qt::Unchecked);
    default:
        return {};
    }
}

QVariant ListCtrlModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || !m_pList || section < 0 || section >= m_nColumns)
        return {};
    // The first column can exist without a heading in the control, which then gives an empty
    // title.
    const CListCtrl::Column* pColumn = m_pList->GetColumn(section);
    if (role == Qt::DisplayRole)
        return pColumn ? displayText(pColumn->strHeading) : QString();
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ListCtrlModel::flags(const QModelIndex& index) const {
    if (!isValidCell(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags itemFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0 && hasCheckBoxes())
        itemFlags |= Qt::ItemIsUserCheckable;
    return itemFlags;
}

bool ListCtrlModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !isValidCell(index) || index.column() != 0 ||
        !hasCheckBoxes())
        return false;
    // Only Qt::Checked sets the mark; a partial check counts as unchecked.
    const bool bChecked = value.toInt() == Qt::Checked;
    // The control notifies the model (and its parent) of the change; dataChanged follows from it.
    return m_pList->SetCheck(index.row(), bChecked ? TRUE : FALSE) != FALSE;
}

void ListCtrlModel::OnColumnsChanged(CListCtrl& list) {
    // Going from 1 to 3 columns inserts 1 to 2. The first heading of a list without columns
    // inserts nothing, as the model already counts one, so only the header is refreshed.
    const int nColumns = modelColumns(list);
    // Columns only ever grow; texts belong to column numbers, so new ones come at the end.
    if (nColumns > m_nColumns) {
        beginInsertColumns(QModelIndex(), m_nColumns, nColumns - 1);
        m_nColumns = nColumns;
        endInsertColumns();
    }
    emit headerDataChanged(Qt::Horizontal, 0, m_nColumns - 1);
    emit layoutOfWindowChanged();
}

// Qt must hear of the row before the control's item count grows, since rowCount reads that count
// directly; OnRowInserted closes the pair.
void ListCtrlModel::OnRowAboutToBeInserted(CListCtrl&, int nRow) {
    beginInsertRows(QModelIndex(), nRow, nRow);
}

void ListCtrlModel::OnRowInserted(CListCtrl& list, int nRow) {
    endInsertRows();
    // A row can arrive already selected or focused. This is reported after endInsertRows, when
    // views know the row, with 0 as its old state.
    if (const UINT nState = list.GetItemState(nRow, kRowStates))
        emit rowStateChanged(nRow, 0, nState);
}

void ListCtrlModel::OnRowsAboutToBeCleared(CListCtrl&) {
    beginResetModel();
}

void ListCtrlModel::OnRowsCleared(CListCtrl&) {
    endResetModel();
}

void ListCtrlModel::OnItemTextChanged(CListCtrl&, int nRow, int nColumn) {
    // A text beyond the model's columns has no cell to refresh.
    if (nColumn >= m_nColumns)
        return;
    const QModelIndex cell = index(nRow, nColumn);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void ListCtrlModel::OnItemStateChanged(CListCtrl&, int nRow, UINT nOldState, UINT nNewState) {
    // The bits that differ choose the signals. Selected (2) becoming selected and focused (3)
    // leaves 1, so only rowStateChanged is sent; a change of both check mark and selection sends
    // both signals.
    const UINT nChanged = nOldState ^ nNewState;
    if (nChanged & LVIS_STATEIMAGEMASK) {
        const QModelIndex cell = index(nRow, 0);
        emit dataChanged(cell, cell, {Qt::CheckStateRole});
    }
    if (nChanged & kRowStates)
        emit rowStateChanged(nRow, nOldState & kRowStates, nNewState & kRowStates);
}

void ListCtrlModel::OnWindowStyleChanged(CWnd&) {
    emit layoutOfWindowChanged();
}

void ListCtrlModel::OnWindowMoved(CWnd&) {
    emit layoutOfWindowChanged();
}

// The pointer is dropped within the reset, so views that query afterwards find no rows or columns,
// and the destructor doesn't touch the destroyed control.
void ListCtrlModel::OnWindowDestroying(CWnd&) {
    beginResetModel();
    m_pList = nullptr;
    m_nColumns = 0;
    endResetModel();
}

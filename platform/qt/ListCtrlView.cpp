#include "ListCtrlView.h"

#include "ListCtrlModel.h"
#include "ListHeaderView.h"
#include "ListNavigation.h"
#include "ListRowDelegate.h"
#include "ListSelectionMirror.h"
#include "QtDisplayText.h"
#include "WindowAppearance.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace {

// A list-view row at the design font: a 13-pixel line of text and the 4 pixels that a row with
// a check box adds around it, so that a list laid out in design pixels holds the rows its
// height was meant for.
constexpr int kDesignRowHeight = 17;

constexpr UINT kSelectedAndFocused = LVIS_SELECTED | LVIS_FOCUSED;

} // namespace

template <> void ListCtrlView<QListView>::followModeLayout() {
    // Rows flow top to bottom into columns as wide as the control's column width.
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    const int columnWidth = m_metrics.toPixelWidth(m_list.GetColumnWidth(0));
    QSize grid(columnWidth > 0 ? columnWidth : 1, m_metrics.toRowHeight(kDesignRowHeight));
    if (cannotScroll())
        grid = fittedGrid(grid);
    m_pDelegate->setRowHeight(grid.height());
    setGridSize(grid);
    setSpacing(0);
    holdScrollAtOrigin();
}

template <> QSize ListCtrlView<QListView>::fittedGrid(QSize grid) const {
    // The design numbers are the platform's at its standard metrics: as many columns as the
    // control's outer width holds, each as tall as its share of the rows. A font, style or
    // scale that makes rows taller or the frame wider shrinks rows and columns to the viewport,
    // so that every row shows whole; a name cut short shows whole in its tip.
    const int rows = m_list.GetItemCount();
    if (rows <= 0)
        return grid;
    const QSize area = maximumViewportSize();
    const int columns = std::max(1, width() / grid.width());
    const int rowsPerColumn = (rows + columns - 1) / columns;
    // The view starts a new column once a row would reach the viewport's last pixel line.
    const int fittedHeight = std::max(1, (area.height() - 1) / rowsPerColumn);
    const int fittedWidth = std::max(1, area.width() / columns);
    return {std::min(grid.width(), fittedWidth), std::min(grid.height(), fittedHeight)};
}

template <> QSize ListCtrlView<QTreeView>::fittedGrid(QSize grid) const {
    return grid;
}

template <> void ListCtrlView<QTreeView>::followModeLayout() {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(selectsWholeRows());
    setSortingEnabled(false);
    m_pDelegate->setRowHeight(m_metrics.toRowHeight(kDesignRowHeight));
    QHeaderView* pHeader = header();
    pHeader->setHidden((m_list.GetStyle() & LVS_NOCOLUMNHEADER) != 0);
    pHeader->setSectionsClickable((m_list.GetStyle() & LVS_NOSORTHEADER) == 0);
    pHeader->setSortIndicatorShown(false);
    pHeader->setSectionsMovable(false);
    pHeader->setStretchLastSection(false);
    pHeader->setMinimumSectionSize(0);
    // Widths are the control's; a divider the user drags or double-clicks sets them there.
    pHeader->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = 0; column < m_pModel->columnCount(); ++column)
        setColumnWidth(column, m_metrics.toPixelWidth(m_list.GetColumnWidth(column)));
}

template <> void ListCtrlView<QListView>::installHeader() {}

template <> void ListCtrlView<QTreeView>::installHeader() {
    auto* pHeader = new ListHeaderView(this);
    setHeader(pHeader);
    QObject::connect(pHeader, &ListHeaderView::dividerDragged, this, [this](int column, int width) {
        if (m_pModel->list())
            m_list.SetColumnWidth(column, m_metrics.toDesignWidth(width));
    });
    QObject::connect(pHeader, &ListHeaderView::dividerDoubleClicked, this, [this](int column) {
        if (m_pModel->list())
            m_list.SetColumnWidth(column, m_metrics.toDesignWidthCovering(fittedWidth(column)));
    });
}

template <> int ListCtrlView<QTreeView>::fittedWidth(int column) const {
    // The widest of the column's texts, the heading among them, shown whole.
    return std::max(header()->sectionSizeHint(column), sizeHintForColumn(column));
}

template <typename View>
ListCtrlView<View>::ListCtrlView(CListCtrl& list, const DialogMetrics& metrics, QWidget* parent)
    : View(parent), m_list(list), m_metrics(metrics), m_pModel(new ListCtrlModel(list, this)),
      m_pDelegate(new ListRowDelegate(metrics.toRowHeight(kDesignRowHeight), this)) {
    installHeader();
    this->setModel(m_pModel);
    QItemSelectionModel* pDefault = this->selectionModel();
    m_pMirror = new ListSelectionMirror(m_pModel, selectsWholeRows(), this);
    this->setSelectionModel(m_pMirror);
    delete pDefault;

    this->setItemDelegate(m_pDelegate);
    this->setEditTriggers(QAbstractItemView::NoEditTriggers);
    this->setSelectionMode((list.GetStyle() & LVS_SINGLESEL)
                               ? QAbstractItemView::SingleSelection
                               : QAbstractItemView::ExtendedSelection);
    this->setSelectionBehavior(selectsWholeRows() ? QAbstractItemView::SelectRows
                                                  : QAbstractItemView::SelectItems);
    this->setDragEnabled(false);
    this->setTextElideMode(Qt::ElideRight);
    applyWindowEdge(*this, list);

    // Without LVS_SHOWSELALWAYS the selection shows only while the list has the focus.
    if (!(list.GetStyle() & LVS_SHOWSELALWAYS)) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight,
                         palette.color(QPalette::Inactive, QPalette::Base));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Inactive, QPalette::Text));
        this->setPalette(palette);
    }

    QObject::connect(m_pModel, &ListCtrlModel::rowStateChanged, this,
                     [this](int row, uint, uint newState) { followRowState(row, newState); });
    QObject::connect(m_pModel, &ListCtrlModel::layoutOfWindowChanged, this,
                     [this] { followWindow(); });
    QObject::connect(m_pModel, &QAbstractItemModel::columnsInserted, this,
                     [this] { followModeLayout(); });
    // The rows' share of a list that cannot scroll depends on how many there are.
    const auto refit = [this] {
        if (m_pModel->list() && isListMode() && cannotScroll())
            followModeLayout();
    };
    QObject::connect(m_pModel, &QAbstractItemModel::rowsInserted, this, refit);
    QObject::connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, refit);
    QObject::connect(m_pModel, &QAbstractItemModel::modelReset, this, refit);
    // Whatever moved them, the scroll bars of a list that cannot scroll go back to the start.
    for (QScrollBar* pBar : {this->horizontalScrollBar(), this->verticalScrollBar()}) {
        QObject::connect(pBar, &QScrollBar::valueChanged, this, [this](int value) {
            if (value != 0 && m_pModel->list())
                holdScrollAtOrigin();
        });
    }
    followWindow();
    followAllRows();
}

template <typename View> ListCtrlView<View>::~ListCtrlView() = default;

template <typename View> bool ListCtrlView<View>::isListMode() const {
    return (m_list.GetStyle() & LVS_TYPEMASK) == LVS_LIST;
}

template <typename View> bool ListCtrlView<View>::cannotScroll() const {
    return (m_list.GetStyle() & LVS_NOSCROLL) != 0;
}

template <typename View> void ListCtrlView<View>::holdScrollAtOrigin() {
    if (!cannotScroll())
        return;
    this->horizontalScrollBar()->setValue(0);
    this->verticalScrollBar()->setValue(0);
}

template <typename View>
void ListCtrlView<View>::scrollTo(const QModelIndex& index, QAbstractItemView::ScrollHint hint) {
    if (m_pModel->list() && cannotScroll())
        return;
    View::scrollTo(index, hint);
}

template <typename View> void ListCtrlView<View>::wheelEvent(QWheelEvent* event) {
    if (m_pModel->list() && cannotScroll()) {
        event->ignore();
        return;
    }
    View::wheelEvent(event);
}

template <typename View> bool ListCtrlView<View>::selectsWholeRows() const {
    return !isListMode() && (m_list.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
}

template <typename View> void ListCtrlView<View>::followWindow() {
    if (!m_pModel->list())
        return;
    followWindowPlacement(*this, m_list, m_metrics);
    if (m_pMirror->selectsWholeRows() != selectsWholeRows()) {
        m_pMirror->setWholeRows(selectsWholeRows());
        followAllRows();
    }
    this->setSelectionBehavior(selectsWholeRows() ? QAbstractItemView::SelectRows
                                                  : QAbstractItemView::SelectItems);
    const Qt::ScrollBarPolicy policy =
        (m_list.GetStyle() & LVS_NOSCROLL) ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    this->setHorizontalScrollBarPolicy(policy);
    this->setVerticalScrollBarPolicy(policy);
    followModeLayout();
}

template <typename View> void ListCtrlView<View>::followRowState(int row, uint newState) {
    m_pMirror->followRow(row, (newState & LVIS_SELECTED) != 0, (newState & LVIS_FOCUSED) != 0);
}

template <typename View> void ListCtrlView<View>::followAllRows() {
    m_pMirror->forgetAll();
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (const UINT nState = m_list.GetItemState(row, kSelectedAndFocused))
            followRowState(row, nState);
    }
}

template <typename View> QRect ListCtrlView<View>::checkBoxRect(int row) const {
    const QModelIndex index = m_pModel->index(row, 0);
    if (!index.isValid())
        return {};
    QStyleOptionViewItem option;
    this->initViewItemOption(&option);
    option.rect = this->visualRect(index);
    return m_pDelegate->checkBoxRect(option, index);
}

template <typename View> int ListCtrlView<View>::focusedRow() const {
    return m_list.GetNextItem(-1, LVNI_FOCUSED);
}

template <typename View> int ListCtrlView<View>::rowsPerPage() const {
    const int rowHeight = m_pDelegate->rowHeight();
    return rowHeight > 0 ? this->viewport()->height() / rowHeight : 1;
}

template <typename View> void ListCtrlView<View>::toggleCheck(int row) {
    const QModelIndex index = m_pModel->index(row, 0);
    const bool bChecked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    m_pModel->setData(index, bChecked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

template <typename View> void ListCtrlView<View>::focusAndSelect(int row) {
    m_list.SetItemState(row, kSelectedAndFocused, kSelectedAndFocused);
}

template <typename View> void ListCtrlView<View>::deselectAll() {
    // Row by row, so that each notification names the row that lost its selection.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_list.GetNextItem(row, LVNI_SELECTED))
        m_list.SetItemState(row, 0, LVIS_SELECTED);
}

template <typename View> void ListCtrlView<View>::typeAhead(const QString& text) {
    if (!m_typedClock.isValid() || m_typedClock.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_typedClock.restart();
    m_typed += text;
    // One letter typed again and again steps through the rows that begin with it.
    const bool bOneLetter = std::all_of(m_typed.begin(), m_typed.end(), [&](QChar ch) {
        return ch.toCaseFolded() == m_typed.front().toCaseFolded();
    });
    std::vector<QString> texts;
    texts.reserve(static_cast<size_t>(m_list.GetItemCount()));
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        texts.push_back(displayText(m_list.GetItemTextView(row, 0)));
    const int row = typedAheadRow(texts, focusedRow(), bOneLetter ? m_typed.left(1) : m_typed);
    if (row >= 0)
        focusAndSelect(row);
}

template <typename View> void ListCtrlView<View>::pressAt(const QPoint& position) {
    QModelIndex index = this->indexAt(position);
    // Without full-row selection only the first column's cell stands for its row.
    if (index.isValid() && index.column() != 0 && !selectsWholeRows())
        index = {};
    if (!index.isValid()) {
        deselectAll();
        return;
    }
    if (m_pModel->hasCheckBoxes() && checkBoxRect(index.row()).contains(position)) {
        toggleCheck(index.row());
        return;
    }
    focusAndSelect(index.row());
}

template <typename View> void ListCtrlView<View>::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_pModel->list())
        pressAt(event->position().toPoint());
    event->accept();
}

template <typename View> void ListCtrlView<View>::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a quick pair counts as a press of its own: two clicks on a check box
    // toggle it twice.
    mousePressEvent(event);
}

template <typename View> void ListCtrlView<View>::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

template <typename View> void ListCtrlView<View>::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

template <typename View> void ListCtrlView<View>::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers chord =
        event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (!m_pModel->list() || chord) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Space) {
        const int row = focusedRow();
        if (row >= 0) {
            if (m_pModel->hasCheckBoxes())
                toggleCheck(row);
            else
                m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
        }
        event->accept();
        return;
    }
    // A printable character searches the rows by their text, as a list-view's type-ahead does.
    if (const QString text = event->text(); !text.isEmpty() && text.front().isPrint()) {
        typeAhead(text);
        event->accept();
        return;
    }
    const ListGeometry geometry{m_list.GetItemCount(), rowsPerPage(), isListMode()};
    const int target = navigatedRow(static_cast<Qt::Key>(event->key()), focusedRow(), geometry);
    if (target < 0) {
        // Enter, Escape, F1 and the rest belong to the dialog.
        event->ignore();
        return;
    }
    focusAndSelect(target);
    event->accept();
}

template class ListCtrlView<QListView>;
template class ListCtrlView<QTreeView>;

#include "ListCtrlView.h"

#include "DialogManager.h"
#include "ListCtrlModel.h"
#include "ListHeaderView.h"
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
#include <type_traits>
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
    const int rowHeight = std::max(1, (area.height() - 1) / rowsPerColumn);
    const int columnWidth = std::max(1, area.width() / columns);
    return {std::min(grid.width(), columnWidth), std::min(grid.height(), rowHeight)};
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

template <> int ListCtrlView<QListView>::fittedWidth(int) const {
    return -1;
}

template <> int ListCtrlView<QTreeView>::fittedWidth(int column) const {
    // The widest of the column's texts, the heading among them, shown whole.
    return std::max(header()->sectionSizeHint(column), sizeHintForColumn(column));
}

template <typename View>
ListCtrlView<View>::ListCtrlView(CListCtrl& list, const DialogMetrics& metrics,
                                 DialogManager& manager, QWidget* parent)
    : View(parent), m_list(list), m_metrics(metrics), m_pModel(new ListCtrlModel(list, this)),
      m_pDelegate(new ListRowDelegate(metrics.toRowHeight(kDesignRowHeight), this)),
      m_manager(manager) {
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

template <typename View> int ListCtrlView<View>::rowsPerPage() const {
    const int rowHeight = m_pDelegate->rowHeight();
    return rowHeight > 0 ? std::max(1, this->viewport()->height() / rowHeight) : 1;
}

template <typename View> ListGeometry ListCtrlView<View>::viewGeometry() const {
    ListGeometry geometry;
    geometry.nRowsPerPage = rowsPerPage();
    const QModelIndex top = this->indexAt(QPoint(0, 0));
    geometry.nTopRow = top.isValid() ? top.row() : 0;
    if (isListMode()) {
        // Rows flow into columns of the grid's width.
        int columnWidth = 0;
        if constexpr (std::is_same_v<View, QListView>)
            columnWidth = this->gridSize().width();
        geometry.nColumnsPerPage =
            columnWidth > 0 ? std::max(1, this->viewport()->width() / columnWidth) : 1;
    }
    return geometry;
}

template <typename View> int ListCtrlView<View>::fittedDesignWidth(int column) const {
    const int pixels = fittedWidth(column);
    return pixels < 0 ? -1 : m_metrics.toDesignWidthCovering(pixels);
}

template <typename View>
void ListCtrlView<View>::pressAt(const QPoint& position, bool bRightButton) {
    QModelIndex index = this->indexAt(position);
    // Without full-row selection only the first column's cell stands for its row.
    if (index.isValid() && index.column() != 0 && !selectsWholeRows())
        index = {};
    const int row = index.isValid() ? index.row() : -1;
    RowPress press = bRightButton ? RowPress::RightButton : RowPress::Row;
    if (!bRightButton && row >= 0 && m_pModel->hasCheckBoxes() &&
        checkBoxRect(row).contains(position))
        press = RowPress::CheckBox;
    m_manager.OnRowPress(m_list, row, press);
}

template <typename View> void ListCtrlView<View>::mousePressEvent(QMouseEvent* event) {
    const bool bLeft = event->button() == Qt::LeftButton;
    if ((bLeft || event->button() == Qt::RightButton) && m_pModel->list())
        pressAt(event->position().toPoint(), !bLeft);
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
    // The dialog manager took the list's keys before they came here; Qt's own moves of the
    // current row would go round the model.
    event->ignore();
}

template class ListCtrlView<QListView>;
template class ListCtrlView<QTreeView>;

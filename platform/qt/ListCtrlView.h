#pragma once

#include "CListCtrl.h"
#include "DialogMetrics.h"
#include "ListNavigation.h"

#include <QListView>
#include <QTreeView>

class DialogManager;
class ListCtrlModel;
class ListRowDelegate;
class ListSelectionMirror;

// What the dialog manager reads of a list on screen, whichever its mode.
class ListViewGeometry {
public:
    virtual ~ListViewGeometry() = default;
    // Rows per page (per column in list mode), the top row and the whole columns shown.
    [[nodiscard]] virtual ListGeometry viewGeometry() const = 0;
    // The width in design pixels that shows a column's texts whole; -1 in list mode.
    [[nodiscard]] virtual int fittedDesignWidth(int column) const = 0;
};

// A list-view control on screen: LVS_LIST as a QListView whose rows flow top to bottom into
// columns of the control's column width, LVS_REPORT as a QTreeView with the control's columns,
// whose header dividers set the control's column widths.
// It shows the control's model and nothing of its own: a press is hit-tested and handed to the
// dialog manager, which also takes the keys, and the row states come back through the model.
template <typename View> class ListCtrlView : public View, public ListViewGeometry {
public:
    ListCtrlView(CListCtrl& list, const DialogMetrics& metrics, DialogManager& manager,
                 QWidget* parent);
    ~ListCtrlView() override;

    [[nodiscard]] ListCtrlModel& listModel() const { return *m_pModel; }
    // Where row's check box is drawn, in viewport coordinates; empty without check boxes.
    [[nodiscard]] QRect checkBoxRect(int row) const;
    // A list without scrolling keeps its first row at the top left, whatever gets the focus.
    void scrollTo(const QModelIndex& index,
                  QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible) override;
    [[nodiscard]] ListGeometry viewGeometry() const override;
    [[nodiscard]] int fittedDesignWidth(int column) const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // A report list's header turns a divider's drag or double click into the control's width.
    void installHeader();
    [[nodiscard]] int fittedWidth(int column) const;
    void followWindow();
    void followModeLayout();
    // A list-mode list that cannot scroll: rows and columns shrunk to what its area holds.
    [[nodiscard]] QSize fittedGrid(QSize grid) const;
    [[nodiscard]] bool cannotScroll() const;
    void holdScrollAtOrigin();
    void followRowState(int row, uint newState);
    void followAllRows();

    void pressAt(const QPoint& position, bool bRightButton);
    [[nodiscard]] int rowsPerPage() const;
    [[nodiscard]] bool isListMode() const;
    [[nodiscard]] bool selectsWholeRows() const;

    // NOTE: only valid while the model still has its list; the layer may destroy the control
    // before the view goes, and every entry from Qt checks that first.
    CListCtrl& m_list;
    DialogMetrics m_metrics;
    ListCtrlModel* m_pModel;
    ListRowDelegate* m_pDelegate;
    ListSelectionMirror* m_pMirror = nullptr;
    DialogManager& m_manager;
};

// The layout of each mode: rows flowing into columns, or a table with a header.
template <> void ListCtrlView<QListView>::followModeLayout();
template <> void ListCtrlView<QTreeView>::followModeLayout();
template <> void ListCtrlView<QListView>::installHeader();
template <> void ListCtrlView<QTreeView>::installHeader();
template <> int ListCtrlView<QListView>::fittedWidth(int column) const;
template <> int ListCtrlView<QTreeView>::fittedWidth(int column) const;
template <> QSize ListCtrlView<QListView>::fittedGrid(QSize grid) const;
template <> QSize ListCtrlView<QTreeView>::fittedGrid(QSize grid) const;

using ListModeView = ListCtrlView<QListView>;
using ReportModeView = ListCtrlView<QTreeView>;

extern template class ListCtrlView<QListView>;
extern template class ListCtrlView<QTreeView>;

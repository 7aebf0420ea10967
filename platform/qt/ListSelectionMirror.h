#pragma once

#include <QItemSelectionModel>

// The view's selection and current row, following the control's LVIS_SELECTED and
// LVIS_FOCUSED row states and nothing else. Qt's views move the selection and the current index
// by themselves (on focus, on clicks); here those attempts change nothing, so what the screen
// shows is always the control's state. User actions reach the control through the view, which
// calls CListCtrl::SetItemState; the control's notification then comes back here. A model reset
// still clears everything: it follows the control's clearing of its rows.
class ListSelectionMirror : public QItemSelectionModel {
    Q_OBJECT

public:
    ListSelectionMirror(QAbstractItemModel* model, bool bWholeRows, QObject* parent);

    [[nodiscard]] bool selectsWholeRows() const { return m_bWholeRows; }
    // A row's selection covers all its columns (full-row selection) or only the first.
    void setWholeRows(bool bWholeRows);

    // The control's state of one row.
    void followRow(int row, bool bSelected, bool bFocused);
    // Drops everything, before following every row afresh.
    void forgetAll();

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override;
    void select(const QModelIndex& index, SelectionFlags command) override;
    void select(const QItemSelection& selection, SelectionFlags command) override;
    void clear() override;
    void clearCurrentIndex() override;

private:
    bool m_bWholeRows;
    bool m_bFollowing = false;
};

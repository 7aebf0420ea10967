#pragma once

#include "CListCtrl.h"
#include "WindowObserver.h"

#include <QAbstractTableModel>

// A thin item model over one CListCtrl, which stays the only place where rows, texts and check
// states live. It listens to the control and turns each change into the matching model signal;
// a check box set through setData goes to CListCtrl::SetCheck, so the dialog hears about it
// exactly as it hears about the program's own calls.
//
// Selection and focus are row states of the control too; the model reports their changes with
// rowStateChanged, for the view to follow.
class ListCtrlModel : public QAbstractTableModel, public CListCtrlObserver {
    Q_OBJECT

public:
    explicit ListCtrlModel(CListCtrl& list, QObject* parent = nullptr);
    ~ListCtrlModel() override;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index,
                                int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Null once the control is destroyed; the model is then empty.
    [[nodiscard]] CListCtrl* list() const { return m_pList; }
    [[nodiscard]] bool hasCheckBoxes() const;

signals:
    void rowStateChanged(int row, uint oldState, uint newState);
    // Position, size, styles or column widths changed.
    void layoutOfWindowChanged();

private:
    void OnColumnsChanged(CListCtrl&) override;
    void OnRowAboutToBeInserted(CListCtrl&, int nRow) override;
    void OnRowInserted(CListCtrl&, int nRow) override;
    void OnRowsAboutToBeCleared(CListCtrl&) override;
    void OnRowsCleared(CListCtrl&) override;
    void OnItemTextChanged(CListCtrl&, int nRow, int nColumn) override;
    void OnItemStateChanged(CListCtrl&, int nRow, UINT nOldState, UINT nNewState) override;
    void OnWindowStyleChanged(CWnd&) override;
    void OnWindowMoved(CWnd&) override;
    void OnWindowDestroying(CWnd&) override;

    [[nodiscard]] bool isValidCell(const QModelIndex& index) const;

    CListCtrl* m_pList;
    int m_nColumns;
};

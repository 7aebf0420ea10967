#pragma once

#include <QStyledItemDelegate>

// Draws a list's cells at the row height the dialog's geometry was laid out for, tells where a
// row's check box is, so that a click can be tested against it, and shows a cell's whole text
// as its tooltip while the cell cuts it off.
class ListRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    ListRowDelegate(int rowHeight, QObject* parent);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;
    [[nodiscard]] QRect checkBoxRect(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const;

    // Whether the cell is too narrow for its text, which it then shows cut off.
    [[nodiscard]] bool isElided(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    void setRowHeight(int rowHeight) { m_rowHeight = rowHeight; }
    [[nodiscard]] int rowHeight() const { return m_rowHeight; }

private:
    int m_rowHeight;
};

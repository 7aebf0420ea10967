#pragma once

#include <QStyledItemDelegate>

// Draws a list's cells at the row height the dialog's geometry was laid out for, and tells
// where a row's check box is, so that a click can be tested against it.
class ListRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    ListRowDelegate(int rowHeight, QObject* parent);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;
    [[nodiscard]] QRect checkBoxRect(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const;

    void setRowHeight(int rowHeight) { m_rowHeight = rowHeight; }

private:
    int m_rowHeight;
};

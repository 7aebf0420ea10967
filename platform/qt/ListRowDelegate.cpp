#include "ListRowDelegate.h"

#include <QApplication>
#include <QStyle>

ListRowDelegate::ListRowDelegate(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), m_rowHeight(rowHeight) {}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    return {QStyledItemDelegate::sizeHint(option, index).width(), m_rowHeight};
}

QRect ListRowDelegate::checkBoxRect(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    if (!(cell.features & QStyleOptionViewItem::HasCheckIndicator))
        return {};
    const QWidget* pWidget = option.widget;
    const QStyle* pStyle = pWidget ? pWidget->style() : QApplication::style();
    return pStyle->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, pWidget);
}

/*
 * Fixes the height of a list's cells and measures their parts by asking the style, not by offsets
 * of its own. Both measuring methods first fill a copy of the option from the index, and helpEvent
 * shows a tooltip only where isElided finds the text cut off.
 */
#include "ListRowDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

namespace {

const QStyle& styleOf(const QStyleOptionViewItem& option) {
    return option.widget ? *option.widget->style() : *QApplication::style();
}

} // namespace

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
    // The null rectangle contains no point, so a click tested against a cell without a check box
    // misses.
    if (!(cell.features & QStyleOptionViewItem::HasCheckIndicator))
        return {};
    return styleOf(option).subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell,
                                          option.widget);
}

bool ListRowDelegate::isElided(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    if (cell.text.isEmpty())
        return false;
    // The style draws the text inside this rectangle less a margin on each side, and elides
    // what does not fit there.
    const QStyle& style = styleOf(option);
    const QRect textRect = style.subElementRect(QStyle::SE_ItemViewItemText, &cell, option.widget);
    // The margin has to match the style's own: a metric of 2 gives 3 a side, so a 100 pixel
    // rectangle holds 94 pixels of text, and 95 counts as elided.
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    return cell.fontMetrics.horizontalAdvance(cell.text) > textRect.width() - 2 * margin;
}

bool ListRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    if (!index.isValid() || !isElided(option, index)) {
        // Takes down a tip still showing from another cell.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // The tip goes away once the mouse leaves option.rect, which is in viewport coordinates.
    QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(),
                       option.rect);
    return true;
}

#include "ListHeaderView.h"

#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <cstdlib>

namespace {
// Pixels on each side of a divider that still grab it, where the style names none.
constexpr int kDefaultGripMargin = 4;
} // namespace

ListHeaderView::ListHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // Qt never sizes a section on its own; every width comes from the list.
    setSectionResizeMode(QHeaderView::Fixed);
    // Hovering over a divider shows the resize cursor.
    viewport()->setMouseTracking(true);
}

int ListHeaderView::gripMargin() const {
    const int margin = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    return margin > 0 ? margin : kDefaultGripMargin;
}

int ListHeaderView::dividerAt(int x) const {
    // Of columns whose dividers meet there (a column of width 0), the last one, so that it can
    // be widened again.
    int found = -1;
    for (int visual = 0; visual < count(); ++visual) {
        const int column = logicalIndex(visual);
        if (isSectionHidden(column))
            continue;
        const int edge = sectionViewportPosition(column) + sectionSize(column);
        if (std::abs(x - edge) <= gripMargin())
            found = column;
    }
    return found;
}

void ListHeaderView::mousePressEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    const int column = event->button() == Qt::LeftButton ? dividerAt(x) : -1;
    if (column < 0) {
        QHeaderView::mousePressEvent(event);
        return;
    }
    m_draggedColumn = column;
    m_pressX = x;
    m_widthAtPress = sectionSize(column);
    event->accept();
}

void ListHeaderView::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    if (m_draggedColumn >= 0) {
        emit dividerDragged(m_draggedColumn, std::max(0, m_widthAtPress + x - m_pressX));
        event->accept();
        return;
    }
    QHeaderView::mouseMoveEvent(event);
    if (dividerAt(x) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
}

void ListHeaderView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_draggedColumn >= 0 && event->button() == Qt::LeftButton) {
        m_draggedColumn = -1;
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

void ListHeaderView::mouseDoubleClickEvent(QMouseEvent* event) {
    const int column =
        event->button() == Qt::LeftButton ? dividerAt(event->position().toPoint().x()) : -1;
    if (column < 0) {
        QHeaderView::mouseDoubleClickEvent(event);
        return;
    }
    // The second press of the pair fits the column instead of starting a drag.
    m_draggedColumn = -1;
    // "emit name(variable);" reads to cppcheck as a declaration; this-> says it is a call.
    emit this->dividerDoubleClicked(column);
    event->accept();
}

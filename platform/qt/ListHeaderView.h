#pragma once

#include <QHeaderView>

// A report list's column header whose dividers a user drags, or double-clicks to fit a column.
// The header keeps no width of its own making: it only says what the user did, and shows the
// widths it is given. A press elsewhere is the plain header's.
class ListHeaderView : public QHeaderView {
    Q_OBJECT

public:
    explicit ListHeaderView(QWidget* parent);

    // The column whose right-hand divider is under x (viewport coordinates), or -1.
    [[nodiscard]] int dividerAt(int x) const;

signals:
    // The width in pixels the column would have with its divider where the mouse is now.
    void dividerDragged(int column, int width);
    void dividerDoubleClicked(int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] int gripMargin() const;

    int m_draggedColumn = -1;
    int m_pressX = 0;
    int m_widthAtPress = 0;
};

#pragma once

#include "Messages.h"
#include "Resources.h"

#include <QFont>
#include <QRect>

// The dialog font's base units on this screen, and the one mapping from the layer's design
// pixels (base units 6 x 13) to real pixels. Everything the presenter places goes through
// toPixels, so that the whole dialog scales by one factor per axis.
class DialogMetrics {
public:
    // Base units as the dialog manager measures them: the average width of the 52 letters and
    // the font's height (ascent + descent).
    explicit DialogMetrics(const QFont& dialogFont);
    DialogMetrics(double averageCharWidth, int charHeight);

    [[nodiscard]] double averageCharWidth() const { return m_averageCharWidth; }
    [[nodiscard]] int charHeight() const { return m_charHeight; }

    // Edge by edge, so that neighbouring rectangles stay neighbours.
    [[nodiscard]] QRect toPixels(const CRect& designRect) const;
    [[nodiscard]] int toPixelWidth(int designWidth) const;
    [[nodiscard]] int toPixelHeight(int designHeight) const;
    // A list row's height, rounded down: rows stacked in a list then never need more than the
    // list's own height mapped, which rounding each of them up would.
    [[nodiscard]] int toRowHeight(int designHeight) const;
    // Back from pixels, for a width a user sets: the design width that maps nearest to it, and
    // the narrowest one that maps to at least as many pixels.
    [[nodiscard]] int toDesignWidth(int pixelWidth) const;
    [[nodiscard]] int toDesignWidthCovering(int pixelWidth) const;

private:
    double m_averageCharWidth;
    int m_charHeight;
};

// The font a template names, at its point size; the system substitutes a face it lacks.
[[nodiscard]] QFont dialogFont(const DialogTemplate& dialogTemplate);

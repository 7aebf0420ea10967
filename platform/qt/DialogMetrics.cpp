/*
 * Measures a dialog font and converts between design pixels and screen pixels by the ratio of its
 * base units to the design ones. The width and height helpers go through toPixels, and the two
 * reverse conversions test their candidates against toPixelWidth, so both directions share the
 * same rounding.
 */
#include "DialogMetrics.h"

#include "DialogUnits.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// Must equal the number of letters in kAlphabet, since it divides their total width into the
// average.
constexpr int kAlphabetLength = 52;

} // namespace

DialogMetrics::DialogMetrics(const QFont& dialogFont)
    : m_averageCharWidth(QFontMetricsF(dialogFont).horizontalAdvance(QLatin1String(kAlphabet)) /
                         kAlphabetLength),
      m_charHeight(QFontMetrics(dialogFont).height()) {}

DialogMetrics::DialogMetrics(double averageCharWidth, int charHeight)
    : m_averageCharWidth(averageCharWidth), m_charHeight(charHeight) {}

QRect DialogMetrics::toPixels(const CRect& designRect) const {
    const double fx = m_averageCharWidth / kDesignBaseUnitX;
    const double fy = static_cast<double>(m_charHeight) / kDesignBaseUnitY;
    // Rounding edges rather than sizes keeps neighbours touching. At a factor of 1.25, edges 2 and
    // 4 become 3 and 5, and a neighbour starting at 4 also starts at 5; a separately rounded width
    // of 3 would overlap it.
    const auto left = static_cast<int>(std::lround(designRect.left * fx));
    const auto top = static_cast<int>(std::lround(designRect.top * fy));
    const auto right = static_cast<int>(std::lround(designRect.right * fx));
    const auto bottom = static_cast<int>(std::lround(designRect.bottom * fy));
    return {left, top, right - left, bottom - top};
}

int DialogMetrics::toPixelWidth(int designWidth) const {
    return toPixels(CRect(0, 0, designWidth, 0)).width();
}

int DialogMetrics::toPixelHeight(int designHeight) const {
    return toPixels(CRect(0, 0, 0, designHeight)).height();
}

int DialogMetrics::toRowHeight(int designHeight) const {
    const double fy = static_cast<double>(m_charHeight) / kDesignBaseUnitY;
    // At least one pixel, so that a tiny font or height cannot produce an empty row.
    return std::max(1, static_cast<int>(std::floor(designHeight * fy)));
}

int DialogMetrics::toDesignWidth(int pixelWidth) const {
    if (pixelWidth <= 0 || m_averageCharWidth <= 0)
        return 0;
    const auto guess =
        static_cast<int>(std::lround(pixelWidth * kDesignBaseUnitX / m_averageCharWidth));
    int best = 0;
    // Rounding can put the guess one off, so its neighbours are tried too. The strict comparison
    // lets the smaller width win a tie: at a factor of 2, 5 pixels give 2, not 3.
    for (int candidate = std::max(0, guess - 1); candidate <= guess + 1; ++candidate) {
        if (std::abs(toPixelWidth(candidate) - pixelWidth) <
            std::abs(toPixelWidth(best) - pixelWidth))
            best = candidate;
    }
    return best;
}

int DialogMetrics::toDesignWidthCovering(int pixelWidth) const {
    if (pixelWidth <= 0 || m_averageCharWidth <= 0)
        return 0;
    auto width = static_cast<int>(std::ceil(pixelWidth * kDesignBaseUnitX / m_averageCharWidth));
    // Rounding in toPixelWidth may let a narrower width suffice. At a factor of 1.25, 3 pixels
    // start at 3, but 2 already maps to 3, so the result is 2.
    while (width > 0 && toPixelWidth(width - 1) >= pixelWidth)
        --width;
    while (toPixelWidth(width) < pixelWidth)
        ++width;
    return width;
}

QFont dialogFont(const DialogTemplate& dialogTemplate) {
    QFont font(QString::fromLatin1(dialogTemplate.pszFontFace ? dialogTemplate.pszFontFace : ""));
    // Qt requires a point size above zero; otherwise the font keeps its default size.
    if (dialogTemplate.nPointSize > 0)
        font.setPointSize(dialogTemplate.nPointSize);
    return font;
}

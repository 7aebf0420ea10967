#pragma once

#include "Messages.h"

// The layer places windows in design pixels: the pixels of a dialog whose font has the base
// units below (the classic 8-point dialog font at 96 dpi). A presenter scales design pixels by
// the ratio of its real font's base units to these.
inline constexpr int kDesignBaseUnitX = 6;
inline constexpr int kDesignBaseUnitY = 13;

constexpr LONG MulDiv(LONG number, LONG numerator, LONG denominator) {
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    return static_cast<LONG>((product >= 0 ? product + half : product - half) / denominator);
}

// Dialog units to design pixels, edge by edge.
constexpr CRect MapDialogRect(int x, int y, int cx, int cy) {
    return {MulDiv(x, kDesignBaseUnitX, 4), MulDiv(y, kDesignBaseUnitY, 8),
            MulDiv(x + cx, kDesignBaseUnitX, 4), MulDiv(y + cy, kDesignBaseUnitY, 8)};
}

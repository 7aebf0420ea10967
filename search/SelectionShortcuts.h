#pragma once

#include "RowMask.h"

// The buttons that check, clear or toggle whole groups of check boxes: which rows a button
// takes and the state it gives them, from the rows' check states alone.
namespace selection_shortcuts {

enum class Shortcut { CheckAll, ClearAll, Toggle };

// The rune rows fall into three bands of 11 by row number alone.
inline constexpr int kBandSize = 11;
inline constexpr RowMask kCommonBand = RowSpan(0, kBandSize - 1);
inline constexpr RowMask kSemiRareBand = RowSpan(kBandSize, 2 * kBandSize - 1);
inline constexpr RowMask kExtremelyRareBand = RowSpan(2 * kBandSize, 3 * kBandSize - 1);

// What a button does: every row of rows gets bCheck.
struct RowChange {
    RowMask rows = 0;
    bool bCheck = false;
};

// A button acting on the rows it takes. Toggling checks them unless none of them is unchecked
// (a row without a check box is neither checked nor unchecked).
[[nodiscard]] inline RowChange Apply(Shortcut action, RowMask rows, RowMask uncheckedRows) {
    switch (action) {
    case Shortcut::CheckAll:
        return {rows, true};
    case Shortcut::ClearAll:
        return {rows, false};
    case Shortcut::Toggle:
        break;
    }
    return {rows, (rows & uncheckedRows) != 0};
}

} // namespace selection_shortcuts

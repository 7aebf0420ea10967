#include "KeptRows.h"

#include <algorithm>
#include <cstddef>

std::vector<int> KeptRows(const std::vector<DrawnRow>& oldRows,
                          const std::vector<DrawnRow>& newRows) {
    std::vector<int> kept(newRows.size(), -1);
    // Old rows before this one are kept or gone already.
    auto passed = oldRows.begin();
    // A search through a long list for rows that are not there could take long: after this many
    // rows looked at, the rest is drawn anew, which is right, only slower to draw.
    size_t nBudget = size_t{1} << 20;
    for (size_t i = 0; i < newRows.size() && passed != oldRows.end() && nBudget > 0; ++i) {
        const size_t nLeft = static_cast<size_t>(oldRows.end() - passed);
        const auto end = passed + static_cast<std::ptrdiff_t>(std::min(nLeft, nBudget));
        const auto alike = std::find_if(
            passed, end, [&](const DrawnRow& row) { return row.texts == newRows[i].texts; });
        nBudget -= static_cast<size_t>(alike - passed);
        if (alike == end)
            continue;
        --nBudget;
        kept[i] = static_cast<int>(alike - oldRows.begin());
        passed = alike + 1;
    }
    return kept;
}

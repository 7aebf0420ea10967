#include "KeptRows.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

std::vector<int> KeptRows(const std::vector<DrawnRow>& oldRows,
                          const std::vector<DrawnRow>& newRows) {
    std::vector<int> kept(newRows.size(), -1);
    // For each text, the first old row showing it that is not passed yet, and for each old row
    // the next one showing the same: each new row finds the next old row alike at once, so the
    // whole is linear in the rows, however many come or go.
    std::unordered_map<std::string_view, int> firstAlike;
    firstAlike.reserve(oldRows.size());
    std::vector<int> nextAlike(oldRows.size(), -1);
    for (size_t i = oldRows.size(); i-- > 0;) {
        auto [entry, bNew] = firstAlike.try_emplace(oldRows[i].texts, static_cast<int>(i));
        if (!bNew) {
            nextAlike[i] = entry->second;
            entry->second = static_cast<int>(i);
        }
    }
    // Old rows before this one are kept or gone already.
    int nPassed = 0;
    for (size_t i = 0; i < newRows.size(); ++i) {
        const auto entry = firstAlike.find(newRows[i].texts);
        if (entry == firstAlike.end())
            continue;
        // Each text's rows are passed once, in order, as the old rows are.
        int nAlike = entry->second;
        while (nAlike >= 0 && nAlike < nPassed)
            nAlike = nextAlike[static_cast<size_t>(nAlike)];
        if (nAlike < 0) {
            entry->second = -1;
            continue;
        }
        kept[i] = nAlike;
        nPassed = nAlike + 1;
        entry->second = nextAlike[static_cast<size_t>(nAlike)];
    }
    return kept;
}

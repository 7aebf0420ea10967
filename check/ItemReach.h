#pragma once

#include "RuneData.h"

#include <string>
#include <string_view>
#include <vector>

// The checker's view of allowed items, over the rules the filter itself uses.
namespace check {

[[nodiscard]] bool IsKeyword(std::string_view token);

// The allowed-items text cut at every '/', empty tokens kept, as the filter cuts it.
[[nodiscard]] std::vector<std::string_view> SplitAllowedItems(std::string_view items);

// What the filter can make of a runeword's allowed items at best: with every rune and every
// item type checked.
struct ItemReach {
    bool listable = false;
    bool anyItemType = false;       // some token stands for at least one valid item type
    int mostRunes = -1;             // the largest rune count among those item types
    std::string_view mostRunesName; // the database's own bytes
};

[[nodiscard]] ItemReach ReachOf(const CRuneData& data, const std::vector<std::string_view>& tokens,
                                int runeCount, int itemTypeCount);

} // namespace check

#pragma once

#include "RuneData.h"

#include <string>
#include <string_view>
#include <vector>

namespace check {

inline constexpr std::string_view kKeywords[] = {"Weapons", "Melee Weapons", "Missile Weapons"};

[[nodiscard]] bool IsKeyword(std::string_view token);

// The allowed-items text cut at every '/', empty tokens kept, as the filter cuts it.
[[nodiscard]] std::vector<std::string> SplitAllowedItems(const std::string& items);

// The index of the valid item-type record a name resolves to, as the filter resolves it
// (first record of that exact name), or -1.
[[nodiscard]] int ResolveItemType(const CRuneData& data, const std::string& name,
                                  ItemTypeInfo& info);

// What the filter can make of a runeword's allowed items at best: with every rune and every
// item type checked.
struct ItemReach {
    bool listable = false;
    bool anyItemType = false; // some token stands for at least one valid item type
    int mostRunes = -1;       // the largest rune count among those item types
    std::string mostRunesName;
};

[[nodiscard]] ItemReach ReachOf(const CRuneData& data, const std::vector<std::string>& tokens,
                                int runeCount, int itemTypeCount);

} // namespace check

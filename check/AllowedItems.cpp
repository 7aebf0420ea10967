#include "AllowedItems.h"

#include <algorithm>

namespace check {

namespace {

bool KeywordTakesGroup(std::string_view keyword, int group) {
    if (keyword == "Weapons")
        return group > 1;
    if (keyword == "Melee Weapons")
        return group == 2;
    return group == 3;
}

void Consider(ItemReach& reach, const ItemTypeInfo& info, bool listable) {
    reach.anyItemType = true;
    reach.listable = reach.listable || listable;
    if (info.nMaxRunes > reach.mostRunes) {
        reach.mostRunes = info.nMaxRunes;
        reach.mostRunesName = info.strName.str();
    }
}

} // namespace

bool IsKeyword(std::string_view token) {
    return std::find(std::begin(kKeywords), std::end(kKeywords), token) != std::end(kKeywords);
}

std::vector<std::string> SplitAllowedItems(const std::string& items) {
    std::vector<std::string> tokens;
    size_t start = 0;
    for (;;) {
        const size_t slash = items.find('/', start);
        if (slash == std::string::npos) {
            tokens.push_back(items.substr(start));
            return tokens;
        }
        tokens.push_back(items.substr(start, slash - start));
        start = slash + 1;
    }
}

int ResolveItemType(const CRuneData& data, const std::string& name, ItemTypeInfo& info) {
    const int index = data.FindItemType(CString(name));
    return data.GetItemType(index, &info) ? index : -1;
}

ItemReach ReachOf(const CRuneData& data, const std::vector<std::string>& tokens, int runeCount,
                  int itemTypeCount) {
    ItemReach reach;
    for (const std::string& token : tokens) {
        ItemTypeInfo info;
        if (IsKeyword(token)) {
            // The filter reaches item types through the rows of the item list, each row by its
            // text, so a later record of a repeated name acts with the first one's values.
            for (int row = 0; row < itemTypeCount; ++row) {
                const std::string rowText = data.GetItemTypeName(row).str();
                if (ResolveItemType(data, rowText, info) >= 0 &&
                    KeywordTakesGroup(token, info.nGroup))
                    Consider(reach, info, info.nMaxRunes >= runeCount);
            }
        } else if (ResolveItemType(data, token, info) >= 0) {
            // A defence type named directly takes any number of runes.
            Consider(reach, info, info.nMaxRunes >= runeCount || info.nGroup == 1);
        }
    }
    return reach;
}

} // namespace check

#include "ItemReach.h"

#include "AllowedItems.h"

namespace check {

namespace {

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
    return allowed_items::KeywordOf(token) != allowed_items::Keyword::None;
}

std::vector<std::string_view> SplitAllowedItems(std::string_view items) {
    std::vector<std::string_view> tokens;
    allowed_items::ForEachToken(items, [&](std::string_view token) { tokens.emplace_back(token); });
    return tokens;
}

ItemReach ReachOf(const CRuneData& data, const std::vector<std::string_view>& tokens, int runeCount,
                  int itemTypeCount) {
    ItemReach reach;
    for (const std::string_view token : tokens) {
        if (const auto keyword = allowed_items::KeywordOf(token);
            keyword != allowed_items::Keyword::None) {
            // The filter reaches item types through the rows of the item list, each row by its
            // text, so a later record of a repeated name acts with the first one's values.
            for (int row = 0; row < itemTypeCount; ++row) {
                const ItemTypeInfo* info =
                    allowed_items::ResolveItemType(data, data.GetItemTypeNameView(row));
                if (info && allowed_items::KeywordTakesGroup(keyword, info->nGroup))
                    Consider(reach, *info, allowed_items::KeywordTypeTakes(*info, runeCount));
            }
        } else if (const ItemTypeInfo* info = allowed_items::ResolveItemType(data, token)) {
            Consider(reach, *info, allowed_items::NamedTypeTakes(*info, runeCount));
        }
    }
    return reach;
}

} // namespace check

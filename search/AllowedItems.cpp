/*
 * Decides what a token of the allowed-items text stands for: KeywordOf picks out the keywords,
 * KeywordTakesGroup tells which groups each covers, and ResolveItemType looks up an item type by
 * name.
 */
#include "AllowedItems.h"

namespace allowed_items {

Keyword KeywordOf(std::string_view strToken) {
    int nKeyword = static_cast<int>(Keyword::None);
    for (const std::string_view strText : kKeywordTexts) {
        // Raised before the comparison, so the first text gives 1, which is Keyword::Weapons; the
        // texts must keep the order of the enum.
        ++nKeyword;
        if (strToken == strText)
            return static_cast<Keyword>(nKeyword);
    }
    return Keyword::None;
}

bool KeywordTakesGroup(Keyword keyword, int nGroup) {
    switch (keyword) {
    case Keyword::Weapons:
        return IsWeaponGroup(nGroup);
    case Keyword::MeleeWeapons:
        return IsMeleeGroup(nGroup);
    case Keyword::MissileWeapons:
        return IsMissileGroup(nGroup);
    case Keyword::None:
        break;
    }
    return false;
}

const ItemTypeInfo* ResolveItemType(const CRuneData& data, std::string_view strName) {
    return data.GetItemTypeRecord(data.FindItemTypeView(strName));
}

} // namespace allowed_items

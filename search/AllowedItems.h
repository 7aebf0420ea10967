#pragma once

#include "CString.h"
#include "RuneData.h"

#include <string_view>

// The rules of a runeword's allowed-items text, shared by the filter, the shortcut buttons and
// the data checker. The text is cut at every '/' into tokens; a token is one of three keywords,
// each standing for the item types of some groups, or else the name of one item type.
namespace allowed_items {

enum class Keyword { None, Weapons, MeleeWeapons, MissileWeapons };

// The keywords as written, in the order of Keyword after None.
inline constexpr std::string_view kKeywordTexts[] = {"Weapons", "Melee Weapons", "Missile Weapons"};

// The keyword a token is, compared byte for byte; Keyword::None for an item-type name.
[[nodiscard]] Keyword KeywordOf(std::string_view strToken);

// Every group after the defence types counts as weapons, a fourth one too.
[[nodiscard]] inline bool IsWeaponGroup(int nGroup) {
    return nGroup > kDefenceGroup;
}
[[nodiscard]] inline bool IsMeleeGroup(int nGroup) {
    return nGroup == kMeleeGroup;
}
[[nodiscard]] inline bool IsMissileGroup(int nGroup) {
    return nGroup == kMissileGroup;
}
[[nodiscard]] inline bool IsDefenceGroup(int nGroup) {
    return nGroup == kDefenceGroup;
}

// Whether the item types of a group are among those a keyword stands for; false for None.
[[nodiscard]] bool KeywordTakesGroup(Keyword keyword, int nGroup);

// Whether an item type a token reaches takes a runeword of nRuneCount runes. Through a keyword
// its rune count decides; named directly, a defence type takes any number of runes.
[[nodiscard]] inline bool KeywordTypeTakes(const ItemTypeInfo& info, int nRuneCount) {
    return info.nMaxRunes >= nRuneCount;
}
[[nodiscard]] inline bool NamedTypeTakes(const ItemTypeInfo& info, int nRuneCount) {
    return info.nMaxRunes >= nRuneCount || IsDefenceGroup(info.nGroup);
}

// The record a name stands for: the first one of exactly that name, when it is valid; a later
// record of a repeated name is never reached. nullptr when there is none.
[[nodiscard]] const ItemTypeInfo* ResolveItemType(const CRuneData& data, std::string_view strName);

// Calls visit(token) for every '/'-separated token in order, empty ones included; nothing is
// trimmed. Stops at the first token for which visit returns true, and tells whether one did.
template <typename Visit> bool AnyToken(std::string_view strItems, Visit&& visit) {
    for (size_t nStart = 0;;) {
        const size_t nSlash = strItems.find('/', nStart);
        if (visit(strItems.substr(nStart, nSlash - nStart)))
            return true;
        if (nSlash == std::string_view::npos)
            return false;
        nStart = nSlash + 1;
    }
}

// Calls visit(token) for every token, as above, to the end.
template <typename Visit> void ForEachToken(std::string_view strItems, Visit&& visit) {
    AnyToken(strItems, [&](std::string_view strToken) {
        visit(strToken);
        return false;
    });
}

} // namespace allowed_items

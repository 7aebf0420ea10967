/*
 * Works out which runewords should be listed for given check boxes, and how a shortcut button
 * changes those boxes. InitialChecks sorts the item-type rows and ties each to its record; Listed
 * and PressShortcut then rely on item, itemRows and rowTypes sharing one row index. Rune boxes, by
 * contrast, are indexed directly by rune number. The row types point into Data, which must
 * therefore outlive the Checks and keep its item table in place.
 */
#include "ReferenceFilter.h"

#include "resource.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace reference {

namespace {

char Fold(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool RowBefore(const std::string& a, const std::string& b) {
    std::string foldedA = a;
    std::string foldedB = b;
    std::transform(a.begin(), a.end(), foldedA.begin(), Fold);
    std::transform(b.begin(), b.end(), foldedB.begin(), Fold);
    // The raw bytes decide only between names that differ in case alone: "Axe" comes before "axe",
    // as 'A' is the smaller byte.
    if (foldedA != foldedB)
        return foldedA < foldedB;
    return a < b;
}

// The group test of a keyword, or nothing for a plain token.
std::optional<bool (*)(int)> KeywordTest(std::string_view token) {
    // Group 1 matches none of the keywords, and a group above 3 matches only "Weapons".
    if (token == "Weapons")
        return [](int group) { return group > 1; };
    if (token == "Melee Weapons")
        return [](int group) { return group == 2; };
    if (token == "Missile Weapons")
        return [](int group) { return group == 3; };
    return std::nullopt;
}

std::vector<std::string> SplitOnSlash(const std::string& text) {
    // Starting with one token means empty text yields one empty token, and "a//b" yields three
    // with an empty middle one.
    std::vector<std::string> tokens(1);
    for (char ch : text) {
        if (ch == '/')
            tokens.emplace_back();
        else
            tokens.back() += ch;
    }
    return tokens;
}

bool TokenPasses(const Data& data, const Checks& checks, const std::string& token, int runeCount) {
    if (const auto groupTest = KeywordTest(token)) {
        for (int row = 0; row < kItemTypes; ++row) {
            const ItemType* type = checks.rowTypes[static_cast<size_t>(row)];
            // One checked row of the group with enough room is sufficient: for three runes, a
            // checked type with limit 2 does not pass but one with limit 3 does.
            if (type && (*groupTest)(type->group) && checks.item[static_cast<size_t>(row)] &&
                type->maxRunes >= runeCount)
                return true;
        }
        return false;
    }
    const ItemType* type = data.ValidItemType(token);
    if (!type)
        return false;
    for (int row = 0; row < kItemTypes; ++row) {
        // Rows are matched by text, so with duplicate names any checked one counts. Group 1 is let
        // through apart from the limit because its records carry -1 there, which would fail
        // against every rune count.
        if (checks.itemRows[static_cast<size_t>(row)] == token &&
            checks.item[static_cast<size_t>(row)] &&
            (type->maxRunes >= runeCount || type->group == 1))
            return true;
    }
    return false;
}

} // namespace

Checks InitialChecks(const Data& data) {
    Checks checks;
    for (const ItemType& item : data.items)
        checks.itemRows.push_back(item.name);
    std::stable_sort(checks.itemRows.begin(), checks.itemRows.end(), RowBefore);
    // This must follow the sort, so that rowTypes[n] describes the text in itemRows[n]. Unnamed
    // rows sort to the front and get null.
    for (const std::string& text : checks.itemRows)
        checks.rowTypes.push_back(data.ValidItemType(text));
    return checks;
}

std::vector<ListedRow> Listed(const Data& data, const Checks& checks) {
    std::vector<ListedRow> rows;
    for (int i = 0; i < kRunewords; ++i) {
        const Runeword& word = data.words[static_cast<size_t>(i)];
        // The list ends at the first invalid record, so valid records after a gap are not shown.
        if (!word.IsValid())
            break;
        int runeCount = 0;
        while (runeCount < kSlots && word.runes[static_cast<size_t>(runeCount)] != -1)
            ++runeCount;
        // All runes of the word must be checked, but one passing item token is enough. A valid
        // word has at least one rune, so the rune test is never empty.
        bool allChecked = true;
        for (int slot = 0; slot < runeCount; ++slot)
            allChecked = allChecked && checks.rune[static_cast<size_t>(word.runes[slot])];
        bool anyToken = false;
        for (const std::string& token : SplitOnSlash(word.items))
            anyToken = anyToken || TokenPasses(data, checks, token, runeCount);
        if (allChecked && anyToken)
            rows.push_back({word.name, data.RuneOrder(i), word.items});
    }
    return rows;
}

void PressShortcut(int buttonId, Checks& checks) {
    // Toggle: check every affected box unless all of them are checked already.
    auto toggle = [](auto& boxes, const std::vector<size_t>& affected) {
        // Decided before any box is written, since the writes would change the answer. With 10 of
        // 11 boxes checked all become checked; with all 11 checked they all become clear.
        const bool anyClear =
            std::any_of(affected.begin(), affected.end(), [&](size_t row) { return !boxes[row]; });
        for (size_t row : affected)
            boxes[row] = anyClear;
    };
    auto band = [](size_t first) {
        std::vector<size_t> rows;
        // The three bands cover rows 0 to 10, 11 to 21 and 22 to 32, so the rune table needs at
        // least 33 entries.
        for (size_t row = first; row < first + 11; ++row)
            rows.push_back(row);
        return rows;
    };
    auto group = [&](bool (*test)(int)) {
        std::vector<size_t> rows;
        for (size_t row = 0; row < kItemTypes; ++row) {
            const ItemType* type = checks.rowTypes[row];
            // Rows without a valid type belong to no group, so the group buttons leave them alone,
            // while the all and none buttons set them too.
            if (type && test(type->group))
                rows.push_back(row);
        }
        return rows;
    };
    switch (buttonId) {
    case IDC_ALL_RUNES:
        checks.rune.fill(true);
        break;
    case IDC_NO_RUNES:
        checks.rune.fill(false);
        break;
    case IDC_COMMON:
        toggle(checks.rune, band(0));
        break;
    case IDC_SEMI_RARE:
        toggle(checks.rune, band(11));
        break;
    case IDC_EXTREMELY_RARE:
        toggle(checks.rune, band(22));
        break;
    case IDC_ALL_ITEMS:
        checks.item.fill(true);
        break;
    case IDC_NO_ITEMS:
        checks.item.fill(false);
        break;
    case IDC_ALL_WEAPONS:
        toggle(checks.item, group([](int g) { return g > 1; }));
        break;
    case IDC_MELEE_WEAPONS:
        toggle(checks.item, group([](int g) { return g == 2; }));
        break;
    case IDC_MISSILE_WEAPONS:
        toggle(checks.item, group([](int g) { return g == 3; }));
        break;
    case IDC_ALL_DEFENCE:
        toggle(checks.item, group([](int g) { return g == 1; }));
        break;
    default:
        break;
    }
}

} // namespace reference

/*
 * Turns the data files into bit masks once, then answers each filter request with two bitwise
 * tests per runeword. Load parses the files, stops at the first invalid runeword and has
 * ItemRowsTaking fold the answers of TokenTakes into one mask per word. Filter packs the check
 * states into masks of the same layout, bit n for row n. A mask has 64 bits, so rune numbers and
 * item rows must stay below 64.
 */
#include "BareFilter.h"

#include "ReferenceData.h"
#include "ReferenceFilter.h"

#include <fstream>
#include <iterator>
#include <string_view>

namespace bare {

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Whether an item row, checked alone, takes a runeword of runeCount runes through this token.
bool TokenTakes(const reference::Data& data, const reference::Checks& checks, size_t row,
                std::string_view token, int runeCount) {
    const reference::ItemType* type = checks.rowTypes[row];
    if (token == "Weapons" || token == "Melee Weapons" || token == "Missile Weapons") {
        // A category holds the row to its rune limit: a type with maxRunes 3 is refused for 4
        // runes, and so is a row without a type.
        if (!type || type->maxRunes < runeCount)
            return false;
        return token == "Weapons" ? type->group > 1
                                  : type->group == (token == "Melee Weapons" ? 2 : 3);
    }
    const reference::ItemType* named = data.ValidItemType(token);
    // A type named outright must match the row's own text; in group 1 the rune limit is waived.
    return named && checks.itemRows[row] == token &&
           (named->maxRunes >= runeCount || named->group == 1);
}

std::uint64_t ItemRowsTaking(const reference::Data& data, const reference::Checks& checks,
                             std::string_view items, int runeCount) {
    std::uint64_t rows = 0;
    for (size_t start = 0;;) {
        const size_t slash = items.find('/', start);
        // At the last token slash is npos and substr stops at the end of the text: "Guard
        // 1/Weapons" gives "Guard 1" from 0, then "Weapons" from 8.
        const std::string_view token = items.substr(start, slash - start);
        for (size_t row = 0; row < checks.itemRows.size(); ++row) {
            if (TokenTakes(data, checks, row, token, runeCount))
                rows |= std::uint64_t{1} << row;
        }
        if (slash == std::string_view::npos)
            return rows;
        start = slash + 1;
    }
}

std::uint64_t MaskOf(const std::vector<std::uint8_t>& checked) {
    std::uint64_t mask = 0;
    for (size_t row = 0; row < checked.size(); ++row)
        mask |= std::uint64_t{checked[row] != 0} << row;
    return mask;
}

} // namespace

Data Load(const std::string& folder) {
    reference::Data source;
    reference::ReadRuneNames(source, ReadAll(folder + "/" + kRuneNamesFile));
    reference::ReadRunewords(source, ReadAll(folder + "/" + kRunewordsFile));
    reference::ReadItemTypes(source, ReadAll(folder + "/" + kItemTypesFile));
    const reference::Checks checks = reference::InitialChecks(source);

    Data data;
    for (int i = 0; i < reference::kRunewords; ++i) {
        const reference::Runeword& word = source.words[static_cast<size_t>(i)];
        if (!word.IsValid())
            break;
        Runeword bare{0, 0, std::make_shared<const std::string>(word.name),
                      std::make_shared<const std::string>(source.RuneOrder(i)),
                      std::make_shared<const std::string>(word.items)};
        int runeCount = 0;
        // The first -1 ends the runes. A rune used twice sets one bit but counts twice in
        // runeCount.
        for (; runeCount < reference::kSlots && word.runes[static_cast<size_t>(runeCount)] != -1;
             ++runeCount)
            bare.runes |= std::uint64_t{1} << word.runes[static_cast<size_t>(runeCount)];
        bare.itemRows = ItemRowsTaking(source, checks, word.items, runeCount);
        data.words.push_back(std::move(bare));
    }
    return data;
}

void Filter(const Data& data, const std::vector<std::uint8_t>& runeChecked,
            const std::vector<std::uint8_t>& itemChecked, std::vector<Row>& rows) {
    const std::uint64_t runes = MaskOf(runeChecked);
    const std::uint64_t items = MaskOf(itemChecked);
    rows.clear();
    for (const Runeword& word : data.words) {
        // Runes 0 and 5 make mask 33; with only runes 0 to 4 checked (31), bit 5 is left over and
        // the word is dropped.
        if ((word.runes & ~runes) == 0 && (word.itemRows & items) != 0)
            rows.push_back({word.name, word.order, word.items});
    }
}

} // namespace bare

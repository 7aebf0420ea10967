#include "BareFilter.h"

#include "DataSet.h"
#include "RuneData.h"

#include <string_view>

namespace bare {

namespace {

bool KeywordTakes(std::string_view token, int group, bool& isKeyword) {
    isKeyword = true;
    if (token == "Weapons")
        return group > 1;
    if (token == "Melee Weapons")
        return group == 2;
    if (token == "Missile Weapons")
        return group == 3;
    isKeyword = false;
    return false;
}

bool Passes(const Data& data, std::string_view token, int runeCount,
            const std::vector<bool>& itemChecked) {
    const size_t count = data.items.size();
    bool isKeyword = false;
    KeywordTakes(token, 0, isKeyword);
    if (isKeyword) {
        for (size_t row = 0; row < count; ++row) {
            const ItemType& first = data.items[static_cast<size_t>(data.firstOfName[row])];
            if (itemChecked[row] && first.valid && KeywordTakes(token, first.group, isKeyword) &&
                first.maxRunes >= runeCount)
                return true;
        }
        return false;
    }
    for (size_t row = 0; row < count; ++row) {
        if (data.items[row].name != token)
            continue;
        const ItemType& first = data.items[row];
        if (!first.valid)
            return false;
        for (size_t other = row; other < count; ++other) {
            if (itemChecked[other] && data.items[other].name == token &&
                (first.maxRunes >= runeCount || first.group == 1))
                return true;
        }
        return false;
    }
    return false;
}

} // namespace

Data Load(const std::string& folder) {
    CRuneData source(kRuneCapacity, kRunewordCapacity, kItemTypeCapacity);
    source.LoadRuneNames(folder + "/" + kRuneNamesFile);
    source.LoadRunewords(folder + "/" + kRunewordsFile);
    source.LoadItemTypes(folder + "/" + kItemTypesFile);

    Data data;
    for (int i = 0; i < kRunewordCapacity; ++i) {
        RunewordInfo info;
        if (!source.GetRuneword(i, &info))
            break;
        Runeword word{info.strName.str(), source.GetRuneOrder(i).str(), info.strItems.str(), {}};
        for (const int rune : info.nRune) {
            if (rune < 0)
                break;
            word.runes.push_back(rune);
        }
        data.words.push_back(std::move(word));
    }
    for (int i = 0; i < kItemTypeCapacity; ++i) {
        ItemTypeInfo info;
        ItemType item;
        item.name = source.GetItemTypeName(i).str();
        if (source.GetItemType(i, &info))
            item = {info.strName.str(), info.nMaxRunes, info.nGroup, true};
        data.items.push_back(item);
        data.firstOfName.push_back(source.FindItemType(item.name));
    }
    return data;
}

void Filter(const Data& data, const std::vector<bool>& runeChecked,
            const std::vector<bool>& itemChecked, std::vector<Row>& rows) {
    rows.clear();
    for (const Runeword& word : data.words) {
        bool haveAll = true;
        for (const int rune : word.runes)
            haveAll = haveAll && runeChecked[static_cast<size_t>(rune)];
        if (!haveAll)
            continue;
        const std::string_view items = word.items;
        const int runeCount = static_cast<int>(word.runes.size());
        bool match = false;
        for (size_t start = 0; !match;) {
            const size_t slash = items.find('/', start);
            match = Passes(data, items.substr(start, slash - start), runeCount, itemChecked);
            if (slash == std::string_view::npos)
                break;
            start = slash + 1;
        }
        if (match)
            rows.push_back({word.name, word.order, word.items});
    }
}

} // namespace bare

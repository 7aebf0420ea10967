#pragma once

#include <array>
#include <string>
#include <vector>

// The floor of a rebuild: the filter's rules over plain structs and std::string, with the check
// states handed in as plain arrays. It lists the same rows as the dialog for the same data.
namespace bare {

struct Runeword {
    std::string name, order, items;
    std::vector<int> runes;
};

struct ItemType {
    std::string name;
    int maxRunes = -2;
    int group = 0;
    bool valid = false;
};

struct Data {
    std::vector<Runeword> words;  // the valid ones before the first invalid record
    std::vector<ItemType> items;  // in the item list's row order
    std::vector<int> firstOfName; // per item type, the first one of that name
};

// A listed row's three texts, copied as the list control copies them.
struct Row {
    std::string name, order, items;
};

// Reads the three files of a folder with the program's loaders and copies what the filter needs.
[[nodiscard]] Data Load(const std::string& folder);

void Filter(const Data& data, const std::vector<bool>& runeChecked,
            const std::vector<bool>& itemChecked, std::vector<Row>& rows);

} // namespace bare

#pragma once

#include "DataSet.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// A second, deliberately plain reading of the three data files, written apart from the program's
// loaders so that the fuzzers can compare the two. It works on the whole file held in memory.
namespace reference {

inline constexpr int kRunes = kRuneCapacity;
inline constexpr int kRunewords = kRunewordCapacity;
inline constexpr int kItemTypes = kItemTypeCapacity;
inline constexpr int kSlots = 6;

struct Runeword {
    std::string name;
    std::string items;
    std::array<int, kSlots> runes{-1, -1, -1, -1, -1, -1};
    std::string description;

    [[nodiscard]] bool IsValid() const {
        return !name.empty() && !items.empty() && runes[0] != -1 && !description.empty();
    }
};

struct ItemType {
    std::string name;
    int maxRunes = -2;
    int group = 0;

    [[nodiscard]] bool IsValid() const { return !name.empty() && maxRunes != -2 && group != 0; }
};

struct Data {
    std::vector<std::string> runes = std::vector<std::string>(kRunes);
    std::vector<Runeword> words = std::vector<Runeword>(kRunewords);
    std::vector<ItemType> items = std::vector<ItemType>(kItemTypes);

    // First index whose name equals the given one, or -1; empty slots take part.
    [[nodiscard]] int FindRune(std::string_view name) const;
    [[nodiscard]] int FindRuneword(std::string_view name) const;
    [[nodiscard]] int FindItemType(std::string_view name) const;
    // The item type of that name when its first record is valid, else null.
    [[nodiscard]] const ItemType* ValidItemType(std::string_view name) const;
    [[nodiscard]] std::string RuneOrder(int word) const;
};

void ReadRuneNames(Data& data, std::string_view bytes);
// Needs the rune names in place: the rune line is looked up by name.
void ReadRunewords(Data& data, std::string_view bytes);
void ReadItemTypes(Data& data, std::string_view bytes);

} // namespace reference

#pragma once

#include "CFile.h"
#include "RuneData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace check {

// One item line as the program reads it.
struct ItemLineLayout {
    std::uint64_t offset = 0; // of its first byte
    char firstByte = 0;       // the rune count's digit after the first group, else the name's start
    std::string name;         // as stored
    int maxRunes = ItemTypeInfo::kDefenceMaxRunes; // as stored
    int group = kDefenceGroup;
    // The line begins inside a separator line, right after the two bytes the separator skips.
    bool afterSeparator = false;
    // The line ends at the end of the file.
    bool atEnd = false;
};

struct SeparatorLayout {
    std::uint64_t offset = 0; // of its '*'
    std::string skipped;      // the bytes after the '*' that the program drops unread
    int groupAfter = kMeleeGroup;
    // The skipped bytes were not the line's CR LF, so the program reads on inside the line.
    bool swallowsText = false;
};

struct ItemTypesLayout {
    std::vector<ItemLineLayout> items;       // the records the program reads
    std::vector<SeparatorLayout> separators; // the separators it reads
    std::vector<ItemLineLayout> unreadItems; // past its capacity
    std::vector<SeparatorLayout> unreadSeparators;
    std::optional<std::uint64_t> firstUnread; // where it stops with bytes left

    // How many groups the program counts: one more than the separators it reads.
    [[nodiscard]] int GroupCount() const { return static_cast<int>(separators.size()) + 1; }
};

[[nodiscard]] ItemTypesLayout LayOutItemTypes(CFile& file, int capacity);

} // namespace check

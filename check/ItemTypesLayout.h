#pragma once

#include "CFile.h"
#include "PastCapacityNames.h"
#include "RuneData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace check {

// One item line as the program reads it.
struct ItemLineLayout {
    std::uint64_t offset = 0; // of its first byte
    char firstByte = 0;       // the rune count's digit after the first group, else the name's start
    std::string_view name;    // as stored: a view of the file's bytes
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
    // A file of nothing but separators has as many as it has lines; the checks need the first
    // few, and every one that swallows text up to a bound.
    static constexpr size_t kKeptSeparators = 256;

    std::vector<ItemLineLayout> items; // the records the program reads
    // The separators it reads: the first ones and those that swallow text, up to the bound.
    std::vector<SeparatorLayout> separators;
    int separatorCount = 0; // every separator it reads
    // Separators it reads that swallow text but were not kept, and where the first one is.
    int unkeptSwallowing = 0;
    std::optional<std::uint64_t> firstUnkeptSwallowing;
    std::optional<std::uint64_t> firstUnread; // where it stops with bytes left
    // The item lines past its capacity: the first one's name, how many are more than a blank
    // line at the very end, and where each name first stands.
    std::optional<std::string_view> firstUnreadName;
    std::uint64_t unreadLost = 0;
    PastCapacityNames unreadNames;

    // How many groups the program counts: one more than the separators it reads.
    [[nodiscard]] int GroupCount() const { return separatorCount + 1; }
};

[[nodiscard]] ItemTypesLayout LayOutItemTypes(CFile& file, std::string_view bytes, int capacity);

// A blank line that ends the file: it becomes a record whose name is only a line end.
[[nodiscard]] bool IsTrailingBlank(const ItemLineLayout& item);

} // namespace check

#pragma once

#include "PastCapacityNames.h"
#include "ProgramLine.h"

#include <optional>
#include <vector>

namespace check {

// The lines of the rune-names file as the program's line rule cuts it: the ones it reads names
// from, and what lies past its capacity.
struct RuneNamesLayout {
    std::vector<ProgramLine> lines; // at most the capacity
    std::uint64_t ignoredLines = 0;
    std::optional<std::uint64_t> firstIgnored; // offset of the first ignored line
    bool ignoredHoldText = false;              // some ignored line is not empty
    PastCapacityNames ignoredNames;

    [[nodiscard]] std::uint64_t LineCount() const { return lines.size() + ignoredLines; }
};

[[nodiscard]] RuneNamesLayout LayOutRuneNames(CFile& file, std::string_view bytes, int capacity);

} // namespace check

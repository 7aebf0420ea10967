#pragma once

#include "ProgramLine.h"

#include <optional>
#include <string>
#include <vector>

namespace check {

// Where the lines of one runeword record lie, cut by the program's rules.
struct RunewordLayout {
    ProgramLine name;
    ProgramLine items;
    ProgramLine runes;
    // At least one line; the first may be empty, and then the record read on to a blank line.
    std::vector<ProgramLine> description;

    // The description as the program stores it: lines joined by CR LF.
    [[nodiscard]] std::string DescriptionText() const;
    // Every line of the record is empty: blank lines, or nothing left of the file.
    [[nodiscard]] bool IsBlank() const;
};

struct RunewordsLayout {
    std::vector<RunewordLayout> records; // the records the program reads
    std::vector<RunewordLayout> unread;  // what lies past its capacity, cut by the same rules
};

[[nodiscard]] RunewordsLayout LayOutRunewords(CFile& file, int capacity);

// The rune line cut into names as the program cuts it: at single spaces, six names at most.
struct RuneLineSplit {
    std::vector<std::string> tokens; // one to six, each possibly empty
    // What follows the sixth name's space, which the program ignores; absent when it reached
    // the end of the line.
    std::optional<std::string> ignored;
};

[[nodiscard]] RuneLineSplit SplitRuneLine(const std::string& line);

} // namespace check

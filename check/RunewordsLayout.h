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
    // The description's first line and, when there is one, its second: all the checks look at.
    // The first may be empty, and then the record read on to a blank line.
    std::vector<ProgramLine> description;
    std::uint64_t descriptionLines = 0; // all of them, at least one

    // The description has some text once its lines are joined by CR LF.
    [[nodiscard]] bool HasDescriptionText() const {
        return descriptionLines > 1 || !description[0].text.empty();
    }
    // The description as the program stores it, cut again from the file's bytes.
    [[nodiscard]] std::string DescriptionText(std::string_view bytes) const;
    // Every line of the record is empty: blank lines, or nothing left of the file.
    [[nodiscard]] bool IsBlank() const;
};

struct RunewordsLayout {
    std::vector<RunewordLayout> records; // the records the program reads
    // What lies past its capacity, cut by the same rules: the first record's name, and how
    // many records there hold some text.
    std::optional<ProgramLine> firstUnreadName;
    std::uint64_t unreadWithText = 0;
};

[[nodiscard]] RunewordsLayout LayOutRunewords(CFile& file, std::string_view bytes, int capacity);

// The rune line cut into names as the program cuts it: at single spaces, six names at most.
struct RuneLineSplit {
    std::vector<std::string_view> tokens; // one to six, each possibly empty
    // What follows the sixth name's space, which the program ignores; absent when it reached
    // the end of the line.
    std::optional<std::string_view> ignored;
};

[[nodiscard]] RuneLineSplit SplitRuneLine(std::string_view line);

} // namespace check

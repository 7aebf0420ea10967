#include "RunewordsLayout.h"

#include "RuneData.h"

namespace check {

namespace {

// The description runs from the line after the rune line to a blank line or the end of the
// file. Its first line is taken whatever it holds, so an empty one does not end it.
std::vector<ProgramLine> ReadDescription(CFile& file) {
    std::vector<ProgramLine> lines{ReadProgramLine(file)};
    while (!AtEnd(file)) {
        ProgramLine line = ReadProgramLine(file);
        if (line.text.empty())
            break;
        lines.push_back(std::move(line));
    }
    return lines;
}

RunewordLayout ReadRecord(CFile& file) {
    RunewordLayout record;
    record.name = ReadProgramLine(file);
    record.items = ReadProgramLine(file);
    record.runes = ReadProgramLine(file);
    record.description = ReadDescription(file);
    return record;
}

} // namespace

std::string RunewordLayout::DescriptionText() const {
    std::string text;
    for (size_t i = 0; i < description.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += description[i].text;
    }
    return text;
}

bool RunewordLayout::IsBlank() const {
    return name.text.empty() && items.text.empty() && runes.text.empty() &&
           DescriptionText().empty();
}

RunewordsLayout LayOutRunewords(CFile& file, int capacity) {
    RunewordsLayout layout;
    // Like the program, read one record even from an empty file, and stop once the file is used up.
    do {
        auto& into =
            static_cast<int>(layout.records.size()) < capacity ? layout.records : layout.unread;
        into.push_back(ReadRecord(file));
    } while (!AtEnd(file));
    return layout;
}

RuneLineSplit SplitRuneLine(const std::string& line) {
    RuneLineSplit split;
    size_t pos = 0;
    for (int slot = 0; slot < RunewordInfo::kMaxRunes; ++slot) {
        const size_t space = line.find(' ', pos);
        split.tokens.push_back(
            line.substr(pos, space == std::string::npos ? std::string::npos : space - pos));
        if (space == std::string::npos)
            return split;
        pos = space + 1;
    }
    split.ignored = line.substr(pos);
    return split;
}

} // namespace check

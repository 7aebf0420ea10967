#include "RunewordsLayout.h"

#include "RuneData.h"

namespace check {

namespace {

// The description runs from the line after the rune line to a blank line or the end of the
// file. Its first line is taken whatever it holds, so an empty one does not end it. Only the
// first two lines are kept: a description may have as many lines as its file.
void ReadDescription(CFile& file, std::string_view bytes, RunewordLayout& record) {
    record.description.push_back(ReadProgramLine(file, bytes));
    record.descriptionLines = 1;
    while (!AtEnd(file)) {
        const ProgramLine line = ReadProgramLine(file, bytes);
        if (line.text.empty())
            break;
        if (record.description.size() < 2)
            record.description.push_back(line);
        ++record.descriptionLines;
    }
}

RunewordLayout ReadRecord(CFile& file, std::string_view bytes) {
    RunewordLayout record;
    record.name = ReadProgramLine(file, bytes);
    record.items = ReadProgramLine(file, bytes);
    record.runes = ReadProgramLine(file, bytes);
    ReadDescription(file, bytes, record);
    return record;
}

} // namespace

std::string RunewordLayout::DescriptionText(std::string_view bytes) const {
    const std::string_view rest =
        bytes.substr(std::min<size_t>(description[0].offset, bytes.size()));
    CFile file;
    file.OpenBytes(rest, "");
    std::string text;
    for (std::uint64_t i = 0; i < descriptionLines; ++i) {
        if (i > 0)
            text += "\r\n";
        text += ReadProgramLine(file, rest).text;
    }
    return text;
}

bool RunewordLayout::IsBlank() const {
    return name.text.empty() && items.text.empty() && runes.text.empty() && !HasDescriptionText();
}

RunewordsLayout LayOutRunewords(CFile& file, std::string_view bytes, int capacity) {
    RunewordsLayout layout;
    // Like the program, read one record even from an empty file, and stop once the file is used up.
    do {
        RunewordLayout record = ReadRecord(file, bytes);
        if (static_cast<int>(layout.records.size()) < capacity) {
            layout.records.push_back(std::move(record));
            continue;
        }
        if (!layout.firstUnreadName)
            layout.firstUnreadName = record.name;
        if (!record.IsBlank())
            ++layout.unreadWithText;
    } while (!AtEnd(file));
    return layout;
}

RuneLineSplit SplitRuneLine(std::string_view line) {
    RuneLineSplit split;
    size_t pos = 0;
    for (int slot = 0; slot < RunewordInfo::kMaxRunes; ++slot) {
        const size_t space = line.find(' ', pos);
        split.tokens.push_back(line.substr(
            pos, space == std::string_view::npos ? std::string_view::npos : space - pos));
        if (space == std::string_view::npos)
            return split;
        pos = space + 1;
    }
    split.ignored = line.substr(pos);
    return split;
}

} // namespace check

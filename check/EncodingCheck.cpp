/*
 * Finds text whose bytes will not read as its author sees them: UTF-16, a UTF-8 byte-order mark,
 * and lines in two different 8-bit encodings. CheckEncoding tests for them in that order and stops
 * at UTF-16, since looking at such bytes line by line would mean nothing. The other two are
 * independent warnings, so one file can get both, and the result stays true to let the remaining
 * checks run.
 */
#include "Checks.h"
#include "DisplayText.h"
#include "QuotedText.h"
#include "Utf16Text.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace check {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Ascii is kept apart because such a line has the same bytes in UTF-8 and in Windows-1252, and so
// says nothing about which of them the file uses.
enum class LineEncoding { Ascii, Utf8, OtherEightBit };

// UTF-8 by the same test as the program's display of the text.
LineEncoding EncodingOf(std::string_view line) {
    // The cast matters where char is signed: 0xE9 would be negative there and pass as below 0x80.
    // An empty line counts as Ascii, since all_of holds for no characters.
    if (std::all_of(line.begin(), line.end(),
                    [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
        return LineEncoding::Ascii;
    return IsWellFormedUtf8(line) ? LineEncoding::Utf8 : LineEncoding::OtherEightBit;
}

// The first line as an editor shows it, after the mark.
std::string FirstLineAfterMark(const std::string& bytes) {
    // The bytes must begin with the mark, as CheckEncoding has tested by then; substr throws when
    // fewer than 3 bytes are there.
    const std::string_view rest = std::string_view(bytes).substr(kUtf8Mark.size());
    return std::string(rest.substr(0, rest.find_first_of("\r\n")));
}

std::string WhatTheMarkHides(const std::string& bytes, DataFileKind kind) {
    const std::string first = FirstLineAfterMark(bytes);
    const std::string read = Quote(std::string(kUtf8Mark) + first);
    switch (kind) {
    case DataFileKind::RuneNames:
        return "rune 1 is read as " + read + ", so no runeword can name " + Quote(first);
    case DataFileKind::Runewords:
        return "the name of the first runeword is read as " + read +
               " and shows with stray characters";
    case DataFileKind::ItemTypes:
        if (first == "*")
            return "the first line is read as " + read +
                   ", which is not the group separator '*' but the name of a defence item";
        return "the item type " + Quote(first) + " is read as " + read +
               ", so no runeword's allowed items can name it";
    }
    return {};
}

// The count leaves out the line already quoted, so when that is the only one nothing is added.
std::string MoreLines(int count) {
    return count > 0 ? "; " + CountOf(count, "more line", "more lines") + " like it"
                     : std::string();
}

// Gathers the first line and the number of lines of each non-ASCII encoding in one pass, then
// gives a single warning if both occur, however many lines are affected.
void CheckMixedEncodings(const SourceText& text, DiagnosticList& out) {
    const std::string& bytes = text.Bytes();
    struct FirstLine {
        int line = 0;
        std::string text;
        int count = 0;
    };
    FirstLine utf8;
    FirstLine other;
    int lineNumber = 1;
    for (size_t start = 0; start < bytes.size(); ++lineNumber) {
        // On a last line without LF, find gives npos and min turns it into the size; start then
        // lands one past the end, which stops the loop.
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string_view line = std::string_view(bytes).substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const LineEncoding encoding = EncodingOf(line);
        FirstLine* pFirst = encoding == LineEncoding::Utf8            ? &utf8
                            : encoding == LineEncoding::OtherEightBit ? &other
                                                                      : nullptr;
        if (pFirst && pFirst->count++ == 0) {
            pFirst->line = lineNumber;
            pFirst->text = line;
        }
        start = end + 1;
    }
    if (utf8.count == 0 || other.count == 0)
        return;
    // Told at the line where the second encoding begins.
    const bool otherIsLater = other.line > utf8.line;
    const FirstLine& later = otherIsLater ? other : utf8;
    const FirstLine& earlier = otherIsLater ? utf8 : other;
    constexpr const char* kOther = "not UTF-8 (another 8-bit encoding, such as Windows-1252)";
    const std::string what =
        otherIsLater ? Quote(later.text) + " is " + kOther + ", but " + Quote(earlier.text) +
                           " on " + LineRef(earlier.line) + " is UTF-8"
                     : Quote(later.text) + " is UTF-8, but " + Quote(earlier.text) + " on " +
                           LineRef(earlier.line) + " is " + kOther;
    out.Warning(later.line, what +
                                ": the file mixes two encodings, so its names show differently, "
                                "and a name saved in one never equals the same name saved in "
                                "the other" +
                                MoreLines(later.count - 1));
}

} // namespace

bool CheckEncoding(const SourceText& text, DataFileKind kind, DiagnosticList& out) {
    const std::string& bytes = text.Bytes();
    if (const auto layout = DetectUtf16(bytes)) {
        out.Error(1, "the file is saved as " + DescribeUtf16(*layout) +
                         ": the program reads 8-bit text, one byte per letter, so no line "
                         "reads as meant; save it as 8-bit text (UTF-8 without a byte-order "
                         "mark, or Windows-1252)");
        return false;
    }
    if (bytes.starts_with(kUtf8Mark)) {
        out.Warning(1, "the file begins with a UTF-8 byte-order mark, which the program reads "
                       "as part of the first line: " +
                           WhatTheMarkHides(bytes, kind) +
                           "; save the file without a byte-order mark");
    }
    CheckMixedEncodings(text, out);
    return true;
}

} // namespace check

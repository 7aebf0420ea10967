#include "LineContext.h"

#include "DisplayText.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace check {

namespace {

// Enough to see what a line holds; a line that took in a whole file must not fill the page.
constexpr size_t kMaxShownCharacters = 160;

class PieceList {
public:
    void Text(char32_t character) { Append(false, ToUtf8(std::u32string(1, character))); }
    void Mark(std::string name) { Append(true, std::move(name)); }
    std::vector<ShownPiece> Take() { return std::move(m_pieces); }

private:
    void Append(bool mark, std::string text) {
        if (!mark && !m_pieces.empty() && !m_pieces.back().mark)
            m_pieces.back().text += text;
        else
            m_pieces.push_back({mark, std::move(text)});
    }
    std::vector<ShownPiece> m_pieces;
};

std::string MarkOf(char32_t character) {
    switch (character) {
    case U'\t':
        return "TAB";
    case U'\r':
        return "CR";
    case U'\0':
        return "NUL";
    case U'\u00A0':
        return "NBSP";
    case U'\uFEFF':
        return "BOM";
    default:
        break;
    }
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) {
        char name[16]; // room for any unsigned value, which the compiler cannot rule out
        std::snprintf(name, sizeof name, "x%02X", static_cast<unsigned>(character));
        return name;
    }
    return {};
}

// The byte-order marks a file may begin with, each shown as one mark.
size_t MarkLength(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return 3;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return 2;
    return 0;
}

ShownLine ShowLine(int number, std::string_view bytes, bool endsInLf, bool atFileStart) {
    PieceList pieces;
    if (atFileStart && MarkLength(bytes) > 0) {
        pieces.Mark("BOM");
        bytes.remove_prefix(MarkLength(bytes));
    }
    // Only the start of a long line is decoded, cut where no UTF-8 sequence is split.
    bool cut = false;
    const bool endsInCr = bytes.ends_with('\r');
    if (bytes.size() > kMaxShownCharacters * 4) {
        size_t keep = kMaxShownCharacters * 4;
        while (keep > 0 && (static_cast<unsigned char>(bytes[keep]) & 0xC0) == 0x80)
            --keep;
        bytes = bytes.substr(0, keep);
        cut = true;
    }
    const std::u32string text = DecodeDisplayText(bytes);
    // Spaces before the line end (or its CR) are invisible but part of the name.
    size_t contentEnd = cut ? 0 : text.size();
    while (contentEnd > 0 && text[contentEnd - 1] == U'\r')
        --contentEnd;
    size_t trailingSpaces = contentEnd;
    while (trailingSpaces > 0 && text[trailingSpaces - 1] == U' ')
        --trailingSpaces;
    const size_t shown = std::min(text.size(), kMaxShownCharacters);
    for (size_t i = 0; i < shown; ++i) {
        const std::string mark = MarkOf(text[i]);
        if (!mark.empty())
            pieces.Mark(mark);
        else if (text[i] == U' ' && i >= trailingSpaces && i < contentEnd)
            pieces.Mark("SP");
        else
            pieces.Text(text[i]);
    }
    if (cut || shown < text.size()) {
        pieces.Text(U'\u2026');
        // The line end still shows, as it is.
        if (endsInCr)
            pieces.Mark("CR");
    }
    if (endsInLf)
        pieces.Mark("LF");
    return {number, pieces.Take()};
}

} // namespace

std::vector<ShownLine> LinesAround(const std::string& bytes, int line, int radius) {
    const int first = std::max(1, line - radius);
    const int last = line + radius;
    std::vector<ShownLine> lines;
    size_t start = 0;
    for (int number = 1; number <= last && start <= bytes.size(); ++number) {
        const size_t lf = bytes.find('\n', start);
        const size_t end = lf == std::string::npos ? bytes.size() : lf;
        // The end of the file after a last line end is no line of its own.
        if (start == bytes.size() && number > 1)
            break;
        if (number >= first) {
            lines.push_back(ShowLine(number, std::string_view(bytes).substr(start, end - start),
                                     lf != std::string::npos, start == 0));
        }
        if (lf == std::string::npos)
            break;
        start = lf + 1;
    }
    return lines;
}

} // namespace check

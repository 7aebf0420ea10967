/*
 * Reports line ends that the program would read differently from an editor. One pass over the raw
 * bytes sorts them into CR LF, LF alone and CR alone, and remembers where the first of each faulty
 * kind stands. CheckLineEnds turns the counts into at most two errors, one for each faulty kind.
 */
#include "Checks.h"
#include "QuotedText.h"

#include <optional>

namespace check {

namespace {

struct LineEndCounts {
    int crLf = 0;
    int lfOnly = 0;
    int loneCr = 0;
    std::optional<std::uint64_t> firstLfOnly;
    std::optional<std::uint64_t> firstLoneCr;
};

LineEndCounts CountLineEnds(const std::string& bytes) {
    LineEndCounts counts;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // In "a\r\nb\nc" the LF at offset 2 follows a CR and is passed over, since the CR at 1 has
        // counted the pair; the LF at 4 counts as LF-only.
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) {
            ++counts.lfOnly;
            if (!counts.firstLfOnly)
                counts.firstLfOnly = i;
        } else if (bytes[i] == '\r' && i + 1 < bytes.size()) {
            // A CR as the very last byte ends the last line as a CR LF would; nothing is lost.
            if (bytes[i + 1] == '\n') {
                ++counts.crLf;
                continue;
            }
            ++counts.loneCr;
            if (!counts.firstLoneCr)
                counts.firstLoneCr = i;
        }
    }
    return counts;
}

// What a user can do about it, on the systems where such files are written.
constexpr const char* kHowToConvert =
    "; convert it to CR LF line ends with unix2dos (Debian's package dos2unix) or with an "
    "editor's line-end setting (CRLF, Windows)";

std::string MoreInTheFile(int count) {
    return count > 0 ? "; " + std::to_string(count) + " more in the file" : std::string();
}

} // namespace

void CheckLineEnds(const SourceText& text, DiagnosticList& out) {
    const LineEndCounts counts = CountLineEnds(text.Bytes());
    if (counts.lfOnly > 0 && counts.crLf == 0 && counts.loneCr == 0) {
        out.Error(1, "the file has LF-only line ends (" + std::to_string(counts.lfOnly) +
                         "): the program ends a line only at CR (CR LF), so it reads the whole "
                         "file as a single line" +
                         std::string(kHowToConvert));
    } else if (counts.lfOnly > 0) {
        out.Error(text.LineAt(*counts.firstLfOnly),
                  "this line has an LF-only line end: the program ends a line only at CR "
                  "(CR LF), so it reads this line and the next as one" +
                      MoreInTheFile(counts.lfOnly - 1) + kHowToConvert);
    }
    // Not an else branch: a file with both faults gets both errors.
    if (counts.loneCr > 0) {
        // A CR counts as lone only when a byte follows it, so at + 1 lies inside the text.
        const std::uint64_t at = *counts.firstLoneCr;
        out.Error(text.LineAt(at),
                  "a lone CR (not followed by LF) inside this line: an editor shows no line end "
                  "here, but the program ends a line there and drops the byte after it (" +
                      Quote(text.Bytes().substr(at + 1, 1)) + ")" +
                      MoreInTheFile(counts.loneCr - 1));
    }
}

} // namespace check

/*
 * Judges the rune-names file, first by its number of lines and then name by name. CheckRuneNames
 * calls CheckName just for lines that were read, so missing lines are reported once as a range by
 * CheckLineCount. A name gets at most one error, because CheckName returns at the first fault it
 * finds.
 */
#include "Checks.h"
#include "DataFileNames.h"
#include "QuotedText.h"

#include <algorithm>

namespace check {

namespace {

// Indexes count from 0 and messages from 1, so index 0 is "rune 1".
std::string RuneTitle(int index) {
    return "rune " + std::to_string(index + 1);
}

void CheckLineCount(const LoadedData& loaded, DiagnosticList& out) {
    const RuneNamesLayout& layout = loaded.runeNamesLayout;
    const auto count = static_cast<long long>(layout.LineCount());
    if (count == 0) {
        out.Error(1, "the file is empty: all " + std::to_string(kRuneCount) +
                         " runes have empty names, so no runeword can name any rune");
    } else if (count < kRuneCount) {
        // count is also the index of the first missing rune, so its number is count + 1. With two
        // lines missing the range runs from kRuneCount - 1 to kRuneCount.
        const std::string missing = count + 1 == kRuneCount
                                        ? "rune " + std::to_string(kRuneCount) +
                                              " has an empty name and no runeword can "
                                              "name it"
                                        : "runes " + std::to_string(count + 1) + " to " +
                                              std::to_string(kRuneCount) +
                                              " have empty names and no runeword can name them";
        out.Error(1, "the program reads " + CountOf(count, "line", "lines") +
                         " of rune names, but " + std::to_string(kRuneCount) +
                         " are needed: " + missing);
    }
    // Blank lines after the last rune change nothing; only names that are dropped matter.
    if (layout.ignoredHoldText && layout.firstIgnored) {
        // The number shown takes in blank lines too, though blank lines alone do not raise the
        // warning.
        out.Warning(loaded.runeNames.text.LineAt(*layout.firstIgnored),
                    "the program reads only " + std::to_string(kRuneCount) +
                        " rune names: this line and the rest of the file (" +
                        CountOf(static_cast<long long>(layout.ignoredLines), "line", "lines") +
                        ") are ignored");
    }
}

// index must be below the number of lines kept in the layout; CheckRuneNames sees to that.
void CheckName(const LoadedData& loaded, int index, DiagnosticList& out) {
    const auto& line = loaded.runeNamesLayout.lines[static_cast<size_t>(index)];
    const int lineNumber = loaded.runeNames.text.LineAt(line.offset);
    const std::string_view name = loaded.data.GetRuneNameView(index);
    if (name.empty()) {
        out.Error(lineNumber, RuneTitle(index) +
                                  " has an empty name: its row shows no text, and no runeword "
                                  "can name it");
        return;
    }
    // Relies on FindRuneView giving the lowest index that has the name. If runes 3 and 7 share
    // one, index 6 gets 2 back and the error falls on rune 7, while rune 3 finds itself and
    // passes.
    const int first = loaded.data.FindRuneView(name);
    if (first < index) {
        out.Error(lineNumber,
                  RuneTitle(index) + " " + Quote(name) + " repeats the name of " +
                      RuneTitle(first) + " (" +
                      LineRef(loaded.runeNames.text.LineAt(
                          loaded.runeNamesLayout.lines[static_cast<size_t>(first)].offset)) +
                      "): runewords always mean the first, so no runeword can need this one");
        return;
    }
    // Only the first holder of a name gets this far, so a repeated name with a space in it is
    // reported for the space once.
    if (name.find(' ') != std::string_view::npos) {
        out.Error(lineNumber, RuneTitle(index) + " " + Quote(name) +
                                  " contains a space: rune lines separate runes at spaces, so "
                                  "no runeword can name this rune");
    }
}

} // namespace

void CheckRuneNames(const LoadedData& loaded, DiagnosticList& out) {
    CheckLineCount(loaded, out);
    // A short file has fewer lines than kRuneCount, and going on to the full count would index
    // past the end of the layout's lines.
    const int named = std::min(static_cast<int>(loaded.runeNamesLayout.lines.size()), kRuneCount);
    for (int index = 0; index < named; ++index)
        CheckName(loaded, index, out);
}

} // namespace check

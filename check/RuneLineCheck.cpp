/*
 * Walks a rune line name by name after its first one and reports the first name that no rune has,
 * or else what follows the sixth name. CheckRuneLine gets the names from SplitRuneLine and asks
 * WhyNoRune for the cause, which looks for lookalike blanks first, then for a near miss, then
 * among the names past the file's capacity. A run adds at most one diagnostic, since an unknown
 * name ends the list and makes the rest of the line moot.
 */
#include "NearMiss.h"
#include "QuotedText.h"
#include "RunewordRecord.h"

#include <algorithm>
#include <optional>

namespace check {

namespace {

// Only as much as a quotation shows is copied: a name may be as long as its file.
std::string Joined(const std::vector<std::string_view>& tokens, size_t count) {
    // The limit is tested before a token is added, not after, so a text of 64 bytes can still gain
    // a space and 64 more: 129 bytes at most.
    constexpr size_t kEnough = 64;
    std::string text;
    for (size_t i = 0; i < count && text.size() <= kEnough; ++i) {
        if (i > 0)
            text += ' ';
        text += tokens[i].substr(0, kEnough);
    }
    return text;
}

// A byte that an editor shows as a space, but that the program takes as part of a rune name.
// (cppcheck does not see members read through std::optional.)
struct Blank {
    // cppcheck-suppress unusedStructMember
    size_t at;
    // cppcheck-suppress unusedStructMember
    size_t size;
    // cppcheck-suppress unusedStructMember
    const char* name;
};

std::optional<Blank> FindLookalikeBlank(std::string_view token, size_t from = 0) {
    for (size_t i = from; i < token.size(); ++i) {
        if (token[i] == '\t')
            return Blank{i, 1, "a tab"};
        // Without this test the loop would go on to the A0 byte and report a blank of size 1, and
        // the C2 byte would stay stuck to the name before it.
        if (token[i] == '\xC2' && i + 1 < token.size() && token[i + 1] == '\xA0')
            return Blank{i, 2, "a no-break space"};
        // The same space in an 8-bit encoding such as Windows-1252.
        if (token[i] == '\xA0')
            return Blank{i, 1, "a no-break space"};
    }
    return std::nullopt;
}

// "it ends with a tab, ...": where the first such byte stands and what the name would be
// without it; nothing for a token without one.
std::optional<std::string> DescribeLookalikeBlank(const LoadedData& loaded,
                                                  std::string_view token) {
    const auto first = FindLookalikeBlank(token);
    if (!first)
        return std::nullopt;
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Each turn keeps the piece between start and the blank, then moves start past the blank;
    // blanks side by side leave no empty piece. For "ab", a tab and "cd" the blank is at 2, start
    // becomes 3, and the parts are "ab" and "cd".
    for (auto blank = first; blank; blank = FindLookalikeBlank(token, start)) {
        if (blank->at > start)
            parts.push_back(token.substr(start, blank->at - start));
        start = blank->at + blank->size;
    }
    if (start < token.size())
        parts.push_back(token.substr(start));
    // all_of is true for an empty range, so a token of nothing but blanks needs the emptiness
    // test; otherwise parts[0] below would be read from an empty vector.
    const bool allRunes =
        !parts.empty() && std::all_of(parts.begin(), parts.end(), [&](const auto& part) {
            return loaded.data.FindRuneView(part) >= 0;
        });

    // Text must stand on both sides of the blank. "ab" with two tabs after it has its first blank
    // at 2 and a byte after that, but only one part, so it counts as ending with a tab.
    const bool inside = first->at > 0 && first->at + first->size < token.size() && parts.size() > 1;
    const std::string where = first->at == 0 ? "begins with" : inside ? "holds" : "ends with";
    std::string text = "it " + where + " " + first->name +
                       ", which an editor shows like a space but which is part of the name";
    if (allRunes && parts.size() == 1)
        text += "; without it the name is the rune " + Quote(parts.front());
    else if (allRunes)
        text += "; only single spaces separate runes, so " + Quote(parts[0]) + " and " +
                Quote(parts[1]) + " are not read as two runes";
    return text;
}

} // namespace

std::string RunewordRecord::Title() const {
    if (!layout.name.text.empty())
        return "runeword " + Quote(layout.name.text);
    return "the runeword record at " + LineRef(LineOf(layout.name));
}

// Expects a non-empty token that FindRuneView has already rejected; it does not test that itself.
// The first cause that fits is the one given.
std::string WhyNoRune(const LoadedData& loaded, std::string_view token) {
    if (const auto blank = DescribeLookalikeBlank(loaded, token))
        return "names no rune (" + *blank + ")";
    if (const auto miss = loaded.runeNameCandidates.Find(token))
        return "names no rune (it " + DescribeNearMiss(*miss) + ", and names compare exactly)";
    if (const auto past = loaded.runeNamesLayout.ignoredNames.Find(token))
        return "names no rune (" + loaded.runeNames.path + " holds it on " +
               LineRef(loaded.runeNames.text.LineAt(*past)) + ", past the " +
               std::to_string(loaded.data.GetRuneCount()) + " names the program reads)";
    return "names no rune";
}

void CheckRuneLine(const RunewordRecord& record, DiagnosticList& out) {
    const RuneLineSplit split = SplitRuneLine(record.layout.runes.text);
    const int line = record.LineOf(record.layout.runes);
    const auto& tokens = split.tokens;
    // CheckRecord passes invalid records here too, so the first name may well be unknown. The list
    // is then empty from the start, and a message about where it ends would make no sense.
    if (record.loaded.data.FindRuneView(tokens[0]) < 0)
        return; // the validity test's business
    for (size_t slot = 1; slot < tokens.size(); ++slot) {
        const std::string_view token = tokens[slot];
        if (record.loaded.data.FindRuneView(token) >= 0)
            continue;
        // slot is also the number of names before the failing one, so a failure at slot 2 quotes
        // the first two names as all that is needed.
        const std::string endsHere = ": the program ends the rune list there, so " +
                                     record.Title() + " needs only " + Quote(Joined(tokens, slot));
        if (!token.empty()) {
            out.Error(line, Quote(token) + " in the rune line of " + record.Title() + " " +
                                WhyNoRune(record.loaded, token) + endsHere);
        } else if (slot + 1 == tokens.size() && !split.ignored) {
            // An empty last token with nothing ignored comes from a single space at the end: "ab
            // cd " is cut into "ab", "cd" and "".
            out.Warning(line, "the rune line of " + record.Title() +
                                  " ends with a space: the program reads an empty rune name "
                                  "there, which ends the rune list; here that does no harm");
        } else {
            // A doubled space after the fifth name lands here as well: the empty sixth token is
            // the last one, but a space follows it, so split.ignored is set and the milder case
            // above does not apply.
            out.Error(line, "the rune line of " + record.Title() +
                                " has two spaces in a row after " + Quote(tokens[slot - 1]) +
                                ", and the empty name between them names no rune" + endsHere);
        }
        return;
    }
    // Reached only when every name is a rune. ignored is set when a space follows the sixth name,
    // even if nothing comes after that space.
    if (!split.ignored)
        return;
    if (split.ignored->empty()) {
        out.Warning(line, "the rune line of " + record.Title() +
                              " ends with a space after its sixth rune; the program ignores it");
    } else {
        out.Error(line, record.Title() +
                            " names more than six runes: the program reads the first "
                            "six and ignores " +
                            Quote(*split.ignored));
    }
}

} // namespace check

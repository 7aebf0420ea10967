/*
 * Breaks the clean data set in one place or a few and holds the checker to the exact diagnostics
 * that must follow. Each BrokenCase carries the three data files and the expected diagnostics;
 * CheckFiles writes the files to a temporary folder and runs the checker there, and the one
 * parameterized test pairs its report with the expectations. The cases are grouped by the file or
 * line they break, and many pin a follow-on effect in a second file as well. Line numbers in the
 * expectations count the lines of the broken text, not of the base text.
 */
#include "CheckFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using check::Diagnostic;
using check::Severity;
using namespace check_fixture;

constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;
// Compared whole with a diagnostic's file, so a folder in front of the name would fail the match.
const char* const kNames = "runenames.txt";
const char* const kWords = "runewords.txt";
const char* const kItems = "itemtypes.txt";

// What a diagnostic must say: where, how bad, and the words that carry its meaning.
struct Expected {
    std::string file;
    int line;
    Severity severity;
    // Each is looked for as a case-sensitive substring, in no set order: "3 valid" is found in "3
    // valid runewords". An empty list would accept any text at that place and severity.
    std::vector<std::string> words;
};

struct BrokenCase {
    // Also the test's name in GoogleTest, so it may hold only letters, digits and underscores and
    // must be unique within its suite instantiation.
    const char* title;
    // A case names only the files it changes; the others keep the clean defaults of DataFiles. A
    // file set to nullopt is left out of the folder.
    DataFiles files;
    // Empty for input that must check clean, which makes any diagnostic at all a failure.
    std::vector<Expected> expected;
    // GoogleTest finds this by argument-dependent lookup and prints the title for a failing case,
    // in place of a dump of the struct's bytes.
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.title; }
};

// File, line and severity must be equal, while the message only has to contain the words, so its
// wording can change around them without touching the cases.
bool Matches(const Diagnostic& got, const Expected& want) {
    if (got.file != want.file || got.line != want.line || got.severity != want.severity)
        return false;
    for (const std::string& word : want.words) {
        if (got.message.find(word) == std::string::npos)
            return false;
    }
    return true;
}

// Gives "(none)" for an empty list, so that a failure message shows the checker stayed silent
// instead of ending in nothing.
std::string Listing(const std::vector<Diagnostic>& diagnostics) {
    std::string text;
    for (const Diagnostic& d : diagnostics)
        text += "  " + check::FormatDiagnostic(d) + "\n";
    return text.empty() ? "  (none)\n" : text;
}

class CheckBrokenFiles : public ::testing::TestWithParam<BrokenCase> {};

// Every expected diagnostic is there, and nothing else is.
TEST_P(CheckBrokenFiles, ProduceExactlyTheirDiagnostics) {
    const BrokenCase& c = GetParam();
    const check::Report report = CheckFiles(c.files);
    // A copy to strike matches from; the report itself stays whole for the failure text below.
    std::vector<Diagnostic> unmatched = report.diagnostics;
    for (const Expected& want : c.expected) {
        const auto found = std::find_if(unmatched.begin(), unmatched.end(),
                                        [&](const Diagnostic& d) { return Matches(d, want); });
        if (found == unmatched.end()) {
            std::string words;
            for (const auto& w : want.words)
                words += " [" + w + "]";
            // Does not end the test, so one run shows every missing diagnostic and, after the
            // loop, the unexpected ones too.
            ADD_FAILURE() << "missing " << want.file << ":" << want.line
                          << (want.severity == E ? " error" : " warning") << words
                          << "\nproduced:\n"
                          << Listing(report.diagnostics);
        } else {
            // Struck off so that one diagnostic cannot satisfy two expectations; a diagnostic
            // reported twice leaves its second copy behind as unexpected.
            unmatched.erase(found);
        }
    }
    EXPECT_TRUE(unmatched.empty()) << "unexpected:\n" << Listing(unmatched);
}

std::string Capacity(int records) {
    std::string text;
    for (int k = 0; k < records; ++k)
        text += CrLf({testing_support::Numbered("W", k), "Helm", "Dern", "Text", ""});
    return text;
}

// Works on its own copy and removes every CR, not only those before an LF.
std::string LfOnly(std::string text) {
    std::erase(text, '\r');
    return text;
}

// The clean base texts, which Replace copies and never changes. It throws unless the text to
// replace occurs exactly once, so an edit to the fixture can make cases here fail until their
// search text is unique again.
const std::string kRuneNames = RuneNames();
const std::string kRunewords = Runewords();
const std::string kItemTypes = ItemTypes();

INSTANTIATE_TEST_SUITE_P(
    RuneNames, CheckBrokenFiles,
    ::testing::Values(
        BrokenCase{"fewerThan33Lines",
                   {.runeNames = Replace(kRuneNames, "R33\r\n", "")},
                   {{kNames, 1, E, {"32 lines", "33 are needed", "rune 33 has an empty name"}}}},
        BrokenCase{"namesPast33AreIgnored",
                   {.runeNames = kRuneNames + "Extra\r\n"},
                   {{kNames, 34, W, {"only 33", "ignored"}}}},
        BrokenCase{"blankLineAfterTheLastNameIsClean", {.runeNames = kRuneNames + "\r\n"}, {}},
        // A CR that is the last byte ends the last line as CR LF would.
        BrokenCase{"crAsTheLastByteIsClean",
                   {.runeNames = kRuneNames.substr(0, kRuneNames.size() - 1)},
                   {}},
        BrokenCase{"emptyName",
                   {.runeNames = Replace(kRuneNames, "R10\r\n", "\r\n")},
                   {{kNames, 10, E, {"rune 10", "empty name"}}}},
        BrokenCase{"repeatedName",
                   {.runeNames = Replace(kRuneNames, "R12\r\n", "Dern\r\n")},
                   {{kNames, 12, E, {"rune 12", "'Dern'", "rune 1", "line 1"}}}},
        BrokenCase{"nameWithASpace",
                   {.runeNames = Replace(kRuneNames, "R15\r\n", "Ka Ra\r\n")},
                   {{kNames, 15, E, {"'Ka Ra'", "space", "no runeword can name"}}}},
        // The editor sees one line "R20<CR>R21"; the program sees "R20" and "21".
        BrokenCase{"loneCrDropsTheNextByte",
                   {.runeNames = Replace(kRuneNames, "R20\r\nR21\r\n", "R20\rR21\r\n")},
                   {{kNames, 20, E, {"lone CR", "drops the byte after it ('R')"}}}},
        BrokenCase{
            "lfOnlyLineEndsMakeOneName",
            {.runeNames = LfOnly(kRuneNames), .runewords = SoloRuneword()},
            {{kNames, 1, E, {"LF-only", "(33)", "single line", "unix2dos", "dos2unix", "editor"}},
             {kNames, 1, E, {"1 line of rune names", "runes 2 to 33"}},
             {kWords, 3, E, {"first rune 'Dern'", "'Solo'", "names no rune", "never listed"}}}}),
    [](const auto& info) { return std::string(info.param.title); });

INSTANTIATE_TEST_SUITE_P(
    RunewordRecords, CheckBrokenFiles,
    ::testing::Values(
        BrokenCase{"theBaseSetIsClean", {}, {}},
        BrokenCase{"noBlankLineAfterTheLastRecordIsClean",
                   {.runewords = kRunewords.substr(0, kRunewords.size() - 2)},
                   {}},
        BrokenCase{
            "secondBlankLineAtTheEnd",
            {.runewords = kRunewords + "\r\n"},
            {{kWords, 22, W, {"blank line too many", "1 more runeword", "nothing is lost"}}}},
        BrokenCase{"twoBlankLinesShiftTheNextRecord",
                   {.runewords = Replace(kRunewords, "\r\nKite String", "\r\n\r\nKite String")},
                   {{kWords,
                     7,
                     E,
                     {"two blank lines", "'Kite String' (line 8)", "allowed items",
                      "the 2 valid runewords after it are never listed"}}}},
        BrokenCase{"blankLineAtTheStartOfTheFile",
                   {.runewords = "\r\n" + kRunewords},
                   {{kWords, 1, E, {"start of the file", "'Ashen Vow'", "3 valid runewords"}}}},
        BrokenCase{"emptyDescriptionSwallowsTheNextRecord",
                   {.runewords = Replace(kRunewords, "Hov\r\nAdds gale damage\r\n", "Hov\r\n")},
                   {{kWords,
                     10,
                     E,
                     {"'Kite String'", "empty description", "'Stone Ward' (line 11)",
                      "meant as the next runeword", "not read"}}}},
        BrokenCase{"emptyDescriptionAtTheEnd",
                   {.runewords = Replace(kRunewords, "Shoots far\r\n", "")},
                   {{kWords, 20, E, {"'Long Reach'", "no description", "never listed"}}}},
        BrokenCase{"emptyAllowedItems",
                   {.runewords = Replace(kRunewords, "Tower Shield\r\n", "\r\n")},
                   {{kWords,
                     13,
                     E,
                     {"allowed-items line", "'Stone Ward'", "empty",
                      "the valid runeword after it is never listed"}}}},
        BrokenCase{"recordsPast168AreNotRead",
                   {.runewords = Capacity(170)},
                   {{kWords, 5 * 168 + 1, E, {"168", "2 records", "'W168'", "not read"}}}},
        BrokenCase{"exactly168RecordsAreClean", {.runewords = Capacity(168)}, {}},
        BrokenCase{"emptyFile", {.runewords = ""}, {{kWords, 1, E, {"no runeword"}}}},
        BrokenCase{"repeatedRunewordName",
                   {.runewords = Replace(kRunewords, "Long Reach", "Kite String")},
                   {{kWords, 17, W, {"'Kite String'", "line 7", "first one's description"}}}},
        // The program reads "Ashen Vow<LF>Helm/Melee Weapons" as the name, so every field
        // after it moves up one line.
        BrokenCase{"lfOnlyLineEndJoinsTwoLines",
                   {.runewords = Replace(kRunewords, "Ashen Vow\r\n", "Ashen Vow\n")},
                   {{kWords, 1, E, {"LF-only", "this line and the next", "unix2dos"}},
                    {kWords, 3, W, {"'Dern Alm Tib'", "names no item type"}},
                    {kWords, 4, E, {"first rune 'Warms'", "3 valid runewords"}}}},
        BrokenCase{"loneCrInAName",
                   {.runewords = Replace(kRunewords, "Kite String\r\n", "Kite String\rX")},
                   {{kWords, 7, E, {"lone CR", "('X')"}}}}),
    [](const auto& info) { return std::string(info.param.title); });

INSTANTIATE_TEST_SUITE_P(
    RuneLines, CheckBrokenFiles,
    ::testing::Values(
        BrokenCase{"unknownFirstRune",
                   {.runewords = Replace(kRunewords, "Dern Alm Tib\r\n", "Zod Alm Tib\r\n")},
                   {{kWords,
                     3,
                     E,
                     {"first rune 'Zod'", "'Ashen Vow'", "names no rune",
                      "the 3 valid runewords after it are never listed"}}}},
        BrokenCase{"firstRuneInOtherLetterCase",
                   {.runewords = Replace(kRunewords, "Dern Alm Tib\r\n", "dern Alm Tib\r\n")},
                   {{kWords, 3, E, {"'dern'", "'Dern'", "letter case", "3 valid"}}}},
        BrokenCase{"leadingSpace",
                   {.runewords = Replace(kRunewords, "Dern Alm Tib\r\n", " Dern Alm Tib\r\n")},
                   {{kWords, 3, E, {"begins with a space", "3 valid"}}}},
        BrokenCase{"tabSeparatedRunes",
                   {.runewords = Replace(kRunewords, "Dern Alm Tib\r\n", "Dern\tAlm Tib\r\n")},
                   {{kWords, 3, E, {"'Dern\\tAlm'", "tab", "3 valid"}}}},
        BrokenCase{"unknownLaterRuneEndsTheList",
                   {.runewords = Replace(kRunewords, "Dern Alm Tib\r\n", "Dern Zod Tib\r\n")},
                   {{kWords, 3, E, {"'Zod'", "ends the rune list", "needs only 'Dern'"}}}},
        BrokenCase{"doubledSpace",
                   {.runewords = Replace(kRunewords, "Dern Alm Tib\r\n", "Dern  Alm Tib\r\n")},
                   {{kWords, 3, E, {"two spaces in a row after 'Dern'", "needs only 'Dern'"}}}},
        BrokenCase{"trailingSpace",
                   {.runewords = Replace(kRunewords, "Dern Alm Tib\r\n", "Dern Alm Tib \r\n")},
                   {{kWords, 3, W, {"ends with a space", "no harm"}}}},
        BrokenCase{"sevenRunes",
                   {.runewords = Replace(kRunewords, "Ost Hov Pem\r\n", "Ost Hov Pem Gav\r\n")},
                   {{kWords, 14, E, {"'Stone Ward'", "more than six", "ignores 'Gav'"}}}},
        BrokenCase{"runeNamePastThe33rd",
                   {.runeNames = kRuneNames + "Zod\r\n",
                    .runewords = Replace(kRunewords, "Dern Alm Tib\r\n", "Dern Zod Tib\r\n")},
                   {{kNames, 34, W, {"ignored"}},
                    {kWords, 3, E, {"'Zod'", "runenames.txt", "line 34", "needs only 'Dern'"}}}}),
    [](const auto& info) { return std::string(info.param.title); });

INSTANTIATE_TEST_SUITE_P(
    AllowedItems, CheckBrokenFiles,
    ::testing::Values(
        BrokenCase{"doubledSlash",
                   {.runewords = Replace(kRunewords, "Helm/Melee", "Helm//Melee")},
                   {{kWords, 2, W, {"'Ashen Vow'", "two '/' in a row", "matches no item type"}}}},
        BrokenCase{"trailingSlash",
                   {.runewords = Replace(kRunewords, "Helm/Melee Weapons", "Helm/Melee Weapons/")},
                   {{kWords, 2, W, {"end with '/'"}}}},
        BrokenCase{"unknownItemType",
                   {.runewords = Replace(kRunewords, "Helm/Melee Weapons", "Helm/Sword")},
                   {{kWords, 2, W, {"'Sword'", "names no item type", "no keyword"}}}},
        BrokenCase{"keywordInOtherLetterCase",
                   {.runewords = Replace(kRunewords, "\r\nWeapons\r\n", "\r\nmelee weapons\r\n")},
                   {{kWords, 8, W, {"'melee weapons'", "'Melee Weapons'", "letter case"}},
                    {kWords, 8, E, {"'Kite String'", "never be listed", "none of its allowed"}}}},
        BrokenCase{
            "itemTypeWithoutItsSpace",
            {.runewords = Replace(kRunewords, "\r\nTower Shield\r\n", "\r\nTowerShield\r\n")},
            {{kWords, 13, W, {"'TowerShield'", "'Tower Shield'", "only in spaces"}},
             {kWords, 13, E, {"'Stone Ward'", "never be listed"}}}},
        BrokenCase{"moreRunesThanTheItemTypesTake",
                   {.runewords = Replace(kRunewords, "Longbow/Dirk", "Dirk/Javelin")},
                   {{kWords, 18, E, {"'Long Reach'", "never be listed", "6 runes", "2 ('Dirk')"}}}},
        BrokenCase{"moreRunesThanAKeywordReaches",
                   {.runewords = Replace(kRunewords, "Longbow/Dirk", "Melee Weapons"),
                    .itemTypes = Replace(kItemTypes, "6Halberd", "4Halberd")},
                   {{kWords, 18, E, {"6 runes", "5 ('Warhammer')"}}}},
        BrokenCase{"itemTypePastThe18th",
                   {.runewords = Replace(kRunewords, "Longbow/Dirk", "Longbow/Sling2"),
                    .itemTypes = kItemTypes + "2Sling2\r\n"},
                   {{kItems, 21, E, {"18", "1 item type", "'Sling2'", "not read"}},
                    {kWords, 18, W, {"'Sling2'", "itemtypes.txt", "line 21", "past the 18"}}}}),
    [](const auto& info) { return std::string(info.param.title); });

const std::string kSmallItems = CrLf({"Helm", "", "*", "2Dirk", "*", "3Sling"});

// Outside the first group, the first character of an item line is taken as its rune count, so
// 'Hatchet' becomes 'atchet'. A '*Missile' line loses 'Mi' to the separator and 's' to the count;
// the remaining 'sile' is an extra item type, which makes Bolas the 19th and unread. A blank line
// before 3Flail gives its CR as the count and '\n3Flail' as the name, while the total stays 18. A
// trailing blank line becomes a record after 17 item types but does no harm after 18, when all
// rows are filled.
INSTANTIATE_TEST_SUITE_P(
    ItemTypes, CheckBrokenFiles,
    ::testing::Values(
        BrokenCase{"seventeenItemTypes",
                   {.itemTypes = Replace(kItemTypes, "4Bolas\r\n", "")},
                   {{kItems, 1, W, {"17 item types", "18 rows", "last one stays empty"}}}},
        BrokenCase{"blankLineAfterSeventeenBecomesARecord",
                   {.itemTypes = Replace(kItemTypes, "4Bolas\r\n", "\r\n")},
                   {{kItems, 20, W, {"blank line at the end", "only a line end"}}}},
        BrokenCase{"blankLineAfterEighteenIsClean", {.itemTypes = kItemTypes + "\r\n"}, {}},
        BrokenCase{"separatorWithMoreText",
                   {.itemTypes = Replace(kItemTypes, "*\r\n2Javelin", "*Missile\r\n2Javelin")},
                   {{kItems, 14, E, {"more than '*'", "('Mi')", "named 'sile'"}},
                    {kItems, 20, E, {"1 item type", "'Bolas'", "not read"}}}},
        BrokenCase{"countIsNotADigit",
                   {.itemTypes = Replace(kItemTypes, "3Hatchet", "Hatchet")},
                   {{kItems,
                     13,
                     E,
                     {"'Hatchet'", "group 2 (melee weapons)", "not begin with a digit",
                      "'atchet' as its name"}}}},
        BrokenCase{"lineHoldsOnlyTheCount",
                   {.itemTypes = Replace(kItemTypes, "3Hatchet", "3")},
                   {{kItems, 13, E, {"only '3'", "name is empty"}}}},
        BrokenCase{"countOfZero",
                   {.itemTypes = Replace(kItemTypes, "3Hatchet", "0Hatchet")},
                   {{kItems, 13, W, {"'Hatchet'", "0 runes"}}}},
        BrokenCase{"digitInADefenceLine",
                   {.itemTypes = Replace(kItemTypes, "Cuirass", "4Cuirass")},
                   {{kItems, 6, W, {"'4Cuirass'", "group 1", "digit is part of its name"}}}},
        BrokenCase{"blankLineMergesTwoItemLines",
                   {.itemTypes = Replace(kItemTypes, "3Flail\r\n", "\r\n3Flail\r\n")},
                   {{kItems, 9, E, {"blank line", "merges", "'\\n3Flail'", "rune count of 0"}}}},
        BrokenCase{"blankLineSwallowsASeparator",
                   {.runewords = SoloRuneword(), .itemTypes = kSmallItems},
                   {{kItems, 1, E, {"2 groups", "no item type is a missile weapon"}},
                    {kItems, 1, W, {"4 item types"}},
                    {kItems, 2, E, {"blank line", "'\\r\\n*'", "group number does not go up"}},
                    {kItems, 4, W, {"'2Dirk'", "group 1"}}}},
        BrokenCase{"twoGroups",
                   {.itemTypes = Replace(kItemTypes, "*\r\n2Javelin", "2Javelin")},
                   {{kItems, 1, E, {"2 groups", "'Missile Weapons' matches nothing"}}}},
        BrokenCase{"fourGroups",
                   {.itemTypes = Replace(kItemTypes, "4Bolas", "*\r\n4Bolas")},
                   {{kItems, 20, E, {"4 groups", "group 4", "neither 'Melee Weapons'"}}}},
        BrokenCase{"emptyGroup",
                   {.runewords = CrLf({"Solo", "Melee Weapons", "Dern", "Text"}),
                    .itemTypes = CrLf({"*", "2Dirk", "*", "3Sling"})},
                   {{kItems, 1, W, {"group 1 (defence) holds no item type"}},
                    {kItems, 1, W, {"2 item types"}}}},
        BrokenCase{"repeatedItemType",
                   {.itemTypes = Replace(kItemTypes, "Gauntlets", "Helm")},
                   {{kItems, 5, W, {"'Helm'", "line 1", "first for both rows"}}}},
        BrokenCase{"itemTypeNamedLikeAKeyword",
                   {.itemTypes = Replace(kItemTypes, "4Bolas", "4Weapons")},
                   {{kItems, 20, W, {"'Weapons'", "keyword"}}}}),
    [](const auto& info) { return std::string(info.param.title); });

// A file that cannot be read is reported once, and the others are checked without the
// cascade its absence would cause.
INSTANTIATE_TEST_SUITE_P(
    MissingFiles, CheckBrokenFiles,
    ::testing::Values(
        BrokenCase{"runeNames",
                   {.runeNames = std::nullopt},
                   {{kNames, 0, E, {"cannot open", "No such file"}}}},
        BrokenCase{"runewords", {.runewords = std::nullopt}, {{kWords, 0, E, {"cannot open"}}}},
        BrokenCase{"itemTypes", {.itemTypes = std::nullopt}, {{kItems, 0, E, {"cannot open"}}}},
        BrokenCase{"runeNamesWithBrokenRunewords",
                   {.runeNames = std::nullopt,
                    .runewords = Replace(kRunewords, "Tower Shield\r\n", "\r\n")},
                   {{kNames, 0, E, {"cannot open"}},
                    {kWords, 13, E, {"allowed-items line", "'Stone Ward'"}}}}),
    [](const auto& info) { return std::string(info.param.title); });

} // namespace

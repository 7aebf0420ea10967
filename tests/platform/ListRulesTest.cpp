/*
 * Checks the list's keyboard rules as plain functions, with no window open. One table feeds a key,
 * a focused row and a geometry to NavigatedRow, a second feeds a prefix to TypedAheadRow, and a
 * third test compares folded letters. The last test is the one that keeps state: it types timed
 * keys into a single ListTypeAhead and hands each found row back as the focus for the next key.
 * Throughout, -1 as the focus means that no row has it, and -1 as a result means that no row was
 * found.
 */
#include "ListNavigation.h"
#include "ListTypeAhead.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// An expected row equal to nFocused means the key was taken but could not move; -1 means it leads
// to no row at all, as Left does in report mode.
struct Step {
    const char* name;
    ListKey key;
    int nFocused;
    ListGeometry geometry;
    int nExpected;
};

// Named cases print as their names.
void PrintTo(const Step& value, std::ostream* pOut) {
    *pOut << value.name;
}

// Forty rows, ten to a page, scrolled to the top, to row 9 and to row 30.
constexpr ListGeometry kReport{40, 10, false, 0};
// Rows 9 to 18 are in view. PageUp from row 27, below them, lands on the top row 9; from row 9
// itself it goes back nine rows to 0, which keeps row 9 on the page.
constexpr ListGeometry kReportAt9{40, 10, false, 9};
// Rows 30 to 39 are in view, the last full page, so PageDown from 39 has nowhere to go.
constexpr ListGeometry kReportAt30{40, 10, false, 30};
// The rune list: 33 rows in columns of 11, three columns shown; and 33 rows in columns of 10
// of which two are shown, scrolled by a column.
constexpr ListGeometry kRuneColumns{33, 11, true, 0, 3};
// A page here is two columns of ten, so PageDown adds 20 rows: 3 becomes 23, while 30 would become
// 50 and is held at the last row, 32. PageUp from 32 gives 12.
constexpr ListGeometry kNarrowColumns{33, 10, true, 10, 2};

class NavigatedRows : public ::testing::TestWithParam<Step> {};

// The cases the system's own list-view was seen to take, one key at a time.
TEST_P(NavigatedRows, FollowTheListViewsKeys) {
    const Step& step = GetParam();
    EXPECT_EQ(NavigatedRow(step.key, step.nFocused, step.geometry), step.nExpected);
}

// In report mode a page step is one row less than the page: from row 9, the last in view, PageDown
// gives 9 + 9 = 18. In list mode Right adds a column's rows, 3 + 11 = 14, but from 25 the sum 36
// is past row 32, so the focus stays instead of being held at the end as a page step is.
INSTANTIATE_TEST_SUITE_P(
    Keys, NavigatedRows,
    ::testing::Values(
        Step{"DownFromNothingStartsAtTheTop", ListKey::Down, -1, kReport, 0},
        Step{"UpFromNothingFindsNoRow", ListKey::Up, -1, kReport, -1},
        Step{"EndFromNothingGoesToTheLast", ListKey::End, -1, kReport, 39},
        Step{"PageDownFromNothingGoesToThePagesLastRow", ListKey::PageDown, -1, kReport, 9},
        Step{"DownStaysOnTheLast", ListKey::Down, 39, kReport, 39},
        Step{"UpStaysOnTheFirst", ListKey::Up, 0, kReport, 0},
        Step{"PageDownGoesToThePagesLastRow", ListKey::PageDown, 3, kReport, 9},
        Step{"PageDownFromThePagesLastRowKeepsItInView", ListKey::PageDown, 9, kReport, 18},
        Step{"PageDownFromBelowThePageGoesBackToItsLastRow", ListKey::PageDown, 30, kReport, 9},
        Step{"PageDownStopsAtTheLast", ListKey::PageDown, 39, kReportAt30, 39},
        Step{"PageUpGoesToThePagesTopRow", ListKey::PageUp, 27, kReportAt9, 9},
        Step{"PageUpFromTheTopRowKeepsItInView", ListKey::PageUp, 9, kReportAt9, 0},
        Step{"PageUpFromTheLastGoesToTheTopRow", ListKey::PageUp, 39, kReportAt30, 30},
        Step{"PageUpStopsAtTheTop", ListKey::PageUp, 0, kReport, 0},
        Step{"LeftIsNotARowKeyInReportMode", ListKey::Left, 5, kReport, -1},
        Step{"RightStepsAColumnInListMode", ListKey::Right, 3, kRuneColumns, 14},
        Step{"RightStaysWhereTheNextColumnHasNoRow", ListKey::Right, 25, kRuneColumns, 25},
        Step{"LeftStaysInTheFirstColumn", ListKey::Left, 4, kRuneColumns, 4},
        Step{"PageDownStepsEveryColumnShown", ListKey::PageDown, 3, kNarrowColumns, 23},
        Step{"PageDownStopsAtTheLastRow", ListKey::PageDown, 30, kNarrowColumns, 32},
        Step{"PageUpStepsEveryColumnShown", ListKey::PageUp, 32, kNarrowColumns, 12},
        Step{"AnEmptyListHasNoRow", ListKey::Down, -1, ListGeometry{0, 10, false}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The prefix is the whole text typed so far, not just the newest letter.
struct Typing {
    const char* name;
    int nFocused;
    const char32_t* prefix;
    int nExpected;
};

void PrintTo(const Typing& value, std::ostream* pOut) {
    *pOut << value.name;
}

class TypedAheadRows : public ::testing::TestWithParam<Typing> {};

TEST_P(TypedAheadRows, FindTheNextRowThatBeginsWithTheTypedText) {
    // Capital and small forms stand in neighbouring rows, so a search that told them apart would
    // miss the expected row. The empty text at index 4 must not stop a search that passes over it.
    const std::vector<std::u32string> texts{
        U"Alm",     U"Azh",      U"Brai",     U"brim",     U"",         U"Dern",   U"\u00C9l",
        U"\u00E9m", U"\u0416ar", U"\u0436un", U"\u0160ol", U"\u0161ur", U"\u0178r"};
    const Typing& typing = GetParam();
    EXPECT_EQ(TypedAheadRow(texts, typing.nFocused, typing.prefix), typing.nExpected);
}

// A single letter searches from the row after the focus and wraps: "a" goes from 0 to 1 and from 1
// back to 0. A longer prefix tries the focused row first, so "bra" stays on row 2, while "az"
// leaves row 0 for row 1. An empty prefix finds nothing, though every text begins with it.
INSTANTIATE_TEST_SUITE_P(Prefixes, TypedAheadRows,
                         ::testing::Values(Typing{"LetterFromNothingFindsTheFirst", -1, U"a", 0},
                                           Typing{"SameLetterStepsOn", 0, U"a", 1},
                                           Typing{"SameLetterWrapsRound", 1, U"a", 0},
                                           Typing{"LettersCompareWithoutCase", 2, U"B", 3},
                                           Typing{"LongerPrefixMayStayOnTheFocusedRow", 2, U"bra",
                                                  2},
                                           Typing{"LongerPrefixMovesOn", 0, U"az", 1},
                                           Typing{"Latin1LettersFoldToo", 6, U"\u00C9", 7},
                                           Typing{"CyrillicLettersFold", 8, U"\u0416", 9},
                                           Typing{"Cp1252CapitalsFold", 10, U"\u0161", 11},
                                           Typing{"YWithDiaeresisFolds", -1, U"\u00FFr", 12},
                                           Typing{"NoMatchMovesNothing", 3, U"x", -1},
                                           Typing{"EmptyPrefixMovesNothing", 0, U"", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FoldedCase, PairsEachCapitalWithItsSmallLetter) {
    // Capitals are even at 0x136 and 0x14A but odd at 0x139 and 0x179, so one parity rule for the
    // whole range would fail. 0x3C2 and 0x17F are small letters already and still fold to another,
    // and 0x178 folds to a letter far below it.
    const std::pair<char32_t, char32_t> pairs[] = {
        {U'A', U'a'},   {U'Z', U'z'},   {0xC0, 0xE0},   {0xDE, 0xFE},   {0x100, 0x101},
        {0x136, 0x137}, {0x139, 0x13A}, {0x147, 0x148}, {0x14A, 0x14B}, {0x176, 0x177},
        {0x179, 0x17A}, {0x17D, 0x17E}, {0x391, 0x3B1}, {0x3A3, 0x3C3}, {0x3C2, 0x3C3},
        {0x401, 0x451}, {0x410, 0x430}, {0x42F, 0x44F}, {0x17F, U's'},  {0x178, 0xFF},
    };
    for (const auto& [capital, small] : pairs) {
        EXPECT_EQ(FoldedCase(capital), small) << std::hex << static_cast<unsigned>(capital);
        // Folding a folded letter must change nothing. If the capital has already failed above,
        // this compares a value with itself and adds no second failure.
        EXPECT_EQ(FoldedCase(small), FoldedCase(capital) == small ? small : FoldedCase(small));
    }
    // Not letters with a case of their own.
    for (const char32_t ch : {U'0', U' ', char32_t{0xD7}, char32_t{0xDF}, char32_t{0x131},
                              char32_t{0x138}, char32_t{0x20AC}})
        EXPECT_EQ(FoldedCase(ch), ch) << std::hex << static_cast<unsigned>(ch);
}

TEST(ListTypeAhead, APauseLongerThanTheIntervalStartsAFreshPrefix) {
    const std::vector<std::u32string> texts{U"Alm", U"Azh", U"Brai", U"Bz"};
    // Times are points on one clock, not gaps: the "z" at 300 comes 300 ms after the "b", within
    // the interval of 500.
    struct Key {
        char32_t ch;
        double timeMs;
        int nExpected;
    };
    // Within the pause "b" then "z" make "bz"; after it "z" alone finds no row.
    const Key keys[] = {{U'b', 0, 2},    {U'z', 300, 3},  {U'a', 2000, 0},
                        {U'a', 2100, 1}, {U'a', 2200, 0}, {U'z', 4000, -1}};
    // One object takes all the keys, since the prefix and the time of the last key have to survive
    // between calls. The second "a" comes 100 ms after the first and still steps from row 0 to 1,
    // so a repeated letter is not searched as "aa".
    ListTypeAhead typeAhead;
    int nFocused = -1;
    for (const Key& key : keys) {
        const int nRow = typeAhead.Type(texts, nFocused, key.ch, key.timeMs, 500);
        EXPECT_EQ(nRow, key.nExpected) << "at " << key.timeMs;
        // A miss leaves the focus where it was.
        if (nRow >= 0)
            nFocused = nRow;
    }
}

} // namespace

/*
 * Checks the two functions that turn a key press into a row number: navigatedRow for arrow and
 * page keys, typedAheadRow for typed text. Both are called directly with plain values, so no list
 * widget is built. Each table entry holds the inputs and the expected row, and one test body runs
 * the whole table. In both tables -1 stands for no focused row as input and for no row to move to
 * as result.
 */
#include "QtListKeys.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Step {
    const char* name;
    Qt::Key key;
    int nFocused;
    ListGeometry geometry;
    int nExpected;
};

// Named cases print as their names.
void PrintTo(const Step& value, std::ostream* pOut) {
    *pOut << value.name;
}

// 33 rows in columns of 11, in list mode: Right from row 3 lands on 3 + 11 = 14.
constexpr ListGeometry kRuneColumns{33, 11, true};
// 40 rows in report mode, 10 to a page. A page step is one row short of the page, so Page Down
// from row 0 gives 9.
constexpr ListGeometry kReportPage{40, 10, false};

class NavigatedRow : public ::testing::TestWithParam<Step> {};

TEST_P(NavigatedRow, FollowsTheListViewsKeys) {
    const Step& step = GetParam();
    EXPECT_EQ(navigatedRow(step.key, step.nFocused, step.geometry), step.nExpected);
}

// The steps are held to the list's ends: Right from 25 would reach 36 and stops at 32, Left from 4
// would reach -7 and stops at 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, NavigatedRow,
    ::testing::Values(Step{"DownFromNothingStartsAtTheTop", Qt::Key_Down, -1, kReportPage, 0},
                      Step{"UpFromNothingStartsAtTheTop", Qt::Key_Up, -1, kReportPage, 0},
                      Step{"EndFromNothingGoesToTheLast", Qt::Key_End, -1, kReportPage, 39},
                      Step{"DownStopsAtTheLast", Qt::Key_Down, 39, kReportPage, 39},
                      Step{"PageDownKeepsARowOfTheOldPage", Qt::Key_PageDown, 0, kReportPage, 9},
                      Step{"PageUpStopsAtTheTop", Qt::Key_PageUp, 5, kReportPage, 0},
                      Step{"LeftIsNotARowKeyInReportMode", Qt::Key_Left, 5, kReportPage, -1},
                      Step{"RightStepsAColumnInListMode", Qt::Key_Right, 3, kRuneColumns, 14},
                      Step{"RightStopsAtTheLastRow", Qt::Key_Right, 25, kRuneColumns, 32},
                      Step{"LeftStopsAtTheFirstRow", Qt::Key_Left, 4, kRuneColumns, 0},
                      Step{"PageDownStepsAColumnInListMode", Qt::Key_PageDown, 0, kRuneColumns, 11},
                      Step{"AnEmptyListHasNoRow", Qt::Key_Down, -1, ListGeometry{0, 10, false}, -1},
                      Step{"OtherKeysAreNotNavigation", Qt::Key_Return, 3, kReportPage, -1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

struct Typing {
    const char* name;
    int nFocused;
    const char* prefix;
    int nExpected;
};

void PrintTo(const Typing& value, std::ostream* pOut) {
    *pOut << value.name;
}

class TypedAheadRow : public ::testing::TestWithParam<Typing> {};

TEST_P(TypedAheadRow, FindsTheNextRowThatBeginsWithTheTypedText) {
    const std::vector<QString> texts{"Alm", "Azh", "Brai", "brim", "", "Dern"};
    const Typing& typing = GetParam();
    EXPECT_EQ(typedAheadRow(texts, typing.nFocused, QString::fromLatin1(typing.prefix)),
              typing.nExpected);
}

// A single letter searches from the row after the focused one and wraps, so "a" from row 1 passes
// rows 2 to 5 and finds row 0. A longer prefix tries the focused row first: "bra" stays on row 2,
// while "az" on row 0 moves to 1.
INSTANTIATE_TEST_SUITE_P(Prefixes, TypedAheadRow,
                         ::testing::Values(Typing{"LetterFromNothingFindsTheFirst", -1, "a", 0},
                                           Typing{"SameLetterStepsOn", 0, "a", 1},
                                           Typing{"SameLetterWrapsRound", 1, "a", 0},
                                           Typing{"LettersCompareWithoutCase", 2, "B", 3},
                                           Typing{"LongerPrefixMayStayOnTheFocusedRow", 2, "bra",
                                                  2},
                                           Typing{"LongerPrefixMovesOn", 0, "az", 1},
                                           Typing{"NoMatchMovesNothing", 3, "x", -1},
                                           Typing{"EmptyPrefixMovesNothing", 0, "", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TypedAheadRowOfNoRows, MovesNothing) {
    EXPECT_EQ(typedAheadRow({}, -1, QStringLiteral("a")), -1);
}

} // namespace

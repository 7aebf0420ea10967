/*
 * Checks TypedAheadRow on a small table of rows, where -1 stands for no focus going in and for no
 * match coming out.
 */
#include "ListTypeAhead.h"

#include <gtest/gtest.h>

namespace {

TEST(TypeAhead, MovesToTheRowTheTypedLettersBegin) {
    // Rows 1, 2 and 4 begin with b in either case, so "bb" steps from 1 to 2, and "b" from 4 wraps
    // to 1.
    const std::vector<std::u16string> rows{u"Axe", u"Bow", u"buckler", u"Claw", u"Bone"};
    struct Case {
        const char* title;
        int nFocused;
        std::u16string typed;
        int nWant;
    } const cases[] = {
        {"aLetterFromNoFocus", -1, u"b", 1},
        {"ignoresAsciiCase", -1, u"C", 3},
        {"aRepeatedLetterStepsOn", 1, u"bb", 2},
        {"aRepeatedLetterGoesRound", 4, u"b", 1},
        {"aPrefixStaysOnAMatchingRow", 2, u"bu", 2},
        {"aPrefixFindsTheNextMatch", 0, u"bo", 1},
        {"nothingMatches", 0, u"z", -1},
        {"nothingTyped", 0, u"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedAheadRow(rows, c.nFocused, c.typed), c.nWant) << c.title;
    EXPECT_EQ(TypedAheadRow({}, -1, u"a"), -1);
}

} // namespace

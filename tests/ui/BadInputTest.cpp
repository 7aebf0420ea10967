/*
 * Runs the main dialog on missing, empty, binary, oversized and otherwise odd data files and
 * checks that it stays usable. Each case supplies the three file texts. One test body creates the
 * dialog from them, presses the buttons, selects rows and checks the lists and the description box
 * along the way.
 */
#include "DialogFixture.h"

namespace {

using namespace testing_support;

struct BadFiles {
    // The title becomes part of the test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* title;
    std::optional<std::string> runeNames, runewords, itemTypes;
    friend void PrintTo(const BadFiles& c, std::ostream* os) { *os << c.title; }
};

std::string Binary(size_t n, unsigned seed) {
    std::string bytes(n, '\0');
    // A fixed seed gives the same bytes on each run. From seed 1 the first step gives 1103527590;
    // shifted right by 16 that is 16838, whose low byte is 0xC6.
    for (char& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<char>(seed >> 16);
    }
    return bytes;
}

std::string ManyRecords(int n) {
    std::string text;
    for (int k = 0; k < n; ++k)
        text += CrLf({testing_support::Numbered("W", k), "Helm/Weapons", "R0 R1", "D", ""});
    return text;
}

class BadInput : public DialogFixture, public ::testing::WithParamInterface<BadFiles> {};

// Whatever the files hold, every button and every row works, and a rebuild leaves only its own
// rows, none selected, with an empty description.
TEST_P(BadInput, YieldsADialogThatWorks) {
    const BadFiles& c = GetParam();
    CreateDialog(c.runeNames, c.runewords, c.itemTypes);
    EXPECT_EQ(Runes().GetItemCount(), 33);
    EXPECT_EQ(Items().GetItemCount(), 18);
    const int buttons[] = {IDC_ALL_RUNES,     IDC_ALL_ITEMS,       IDC_COMMON,
                           IDC_SEMI_RARE,     IDC_EXTREMELY_RARE,  IDC_ALL_WEAPONS,
                           IDC_MELEE_WEAPONS, IDC_MISSILE_WEAPONS, IDC_ALL_DEFENCE,
                           IDC_ALL_RUNES,     IDC_ALL_ITEMS,       IDC_NO_ITEMS,
                           IDC_NO_RUNES};
    for (int id : buttons) {
        Press(id);
        EXPECT_TRUE(dlg.IsRefreshEnabled());
        EXPECT_EQ(Description(), "");
        EXPECT_EQ(Words().GetNextItem(-1, LVNI_SELECTED), -1);
    }
    Press(IDC_ALL_RUNES);
    Press(IDC_ALL_ITEMS);
    for (int row = 0; row < Words().GetItemCount(); ++row)
        SelectWord(row);
    for (int row = 0; row < 18; ++row)
        Items().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The loop before may have left a runeword's description in the box, so this holds only if the
    // changes in the item list emptied it again.
    EXPECT_EQ(Description(), "");
    EXPECT_LE(Words().GetItemCount(), 168);
}

// In veryLongTexts this is both the first rune's name and the record's rune line, so the record
// refers to a rune that exists.
const std::string kLongName(70000, 'L');

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInput,
    ::testing::Values(BadFiles{"allMissing", std::nullopt, std::nullopt, std::nullopt},
                      BadFiles{"allEmpty", "", "", ""},
                      BadFiles{"lfOnly", "R0\nR1\n", "A\nHelm\nR0\nD\n", "Helm\n*\n4Axe\n"},
                      BadFiles{"binary", Binary(5000, 1), Binary(20000, 2), Binary(3000, 3)},
                      BadFiles{"overCapacity", FixtureRuneNames() + FixtureRuneNames(),
                               ManyRecords(400),
                               FixtureItemTypes() + FixtureItemTypes() + FixtureItemTypes()},
                      BadFiles{"emptyNamesEverywhere", std::string(66, '\r'), ManyRecords(3),
                               CrLf({"", "", "*", "", "*", ""})},
                      BadFiles{"veryLongTexts", CrLf({kLongName, "R1"}),
                               CrLf({kLongName, kLongName + "/Helm", kLongName, kLongName}),
                               CrLf({kLongName, "Helm", "*", "9" + kLongName})}),
    [](const auto& info) { return std::string(info.param.title); });

} // namespace

/*
 * Drives the real dialog with small data files: each test checks runes and item types, then reads
 * back the runeword list the dialog has rebuilt. The table cases compare only the listed names,
 * through one shared body. The tests after them look at the columns, at what a rebuild clears, and
 * at the sample data.
 */
#include "DialogFixture.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

// Runes are given by row and items by name. The listed names must match in order and number, so a
// name held by two records, such as Dup, is expected twice.
struct FilterCase {
    const char* title;
    std::vector<int> runes;
    Names items;
    Names listed;
    friend void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.title; }
};

const Names kAllItems{"Helm", "Shield", "Axe", "Sword", "Bow", "Crossbow"};

class RunewordFilter : public DialogFixture, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(RunewordFilter, ListsWhatTheCheckedRunesAndItemsCanMake) {
    CreateDialog();
    const FilterCase& c = GetParam();
    CheckRunes(c.runes);
    CheckItems(c.items);
    EXPECT_EQ(Listed(), c.listed);
}

// Range takes in both ends. Rows 0 to 3 with Axe and Sword leave out Sword5, which appears once
// row 4 is checked too. Axe brings Twin and Sword brings Quad and Mixed, as the single-weapon
// cases show.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunewordFilter,
    ::testing::Values(
        // Quint needs 5 runes but no missile type takes more than 4; Case, Spaced and Empty
        // name nothing; Sword6 has one rune too many; Bad ends the walk before After.
        FilterCase{"everythingChecked",
                   Range(0, 32),
                   kAllItems,
                   {"One", "Twin", "Triad", "Quad", "Six", "Gap", "Sword5", "Mixed", "Dup", "Dup"}},
        FilterCase{"noRuneChecked", {}, kAllItems, {}},
        FilterCase{"noItemChecked", Range(0, 32), {}, {}},
        FilterCase{"meleeWithFourRunes",
                   Range(0, 3),
                   {"Axe", "Sword"},
                   {"Twin", "Triad", "Quad", "Mixed"}},
        FilterCase{"missileKeywordNeedsRoomForAllRunes",
                   Range(0, 32),
                   {"Bow", "Crossbow"},
                   {"Twin", "Triad"}},
        FilterCase{"defenceNamedDirectlyTakesAnyCount",
                   Range(0, 32),
                   {"Helm", "Shield"},
                   {"One", "Six", "Gap", "Dup", "Dup"}},
        FilterCase{"countEqualToMaximumPasses",
                   Range(0, 4),
                   {"Sword"},
                   {"Triad", "Quad", "Sword5", "Mixed"}},
        FilterCase{
            "tooSmallCheckedAndLargeUncheckedFails", Range(0, 3), {"Axe"}, {"Twin", "Triad"}},
        FilterCase{"onlyTheRunesBeforeTheFirstEmptySlotCount", {6}, {"Helm"}, {"Gap"}},
        FilterCase{"everyRuneOfTheWordMustBeChecked", {1, 2, 3}, kAllItems, {}}),
    [](const auto& info) { return std::string(info.param.title); });

class RunewordFilterRows : public DialogFixture {};

TEST_F(RunewordFilterRows, WritesNameRuneOrderAndItemsInRecordOrder) {
    CreateDialog();
    CheckRunes(Range(0, 32));
    CheckItems({"Axe", "Bow"});
    // Stops here if the count is wrong, since the lines below read rows 0 and 1.
    ASSERT_EQ(Words().GetItemCount(), 2);
    EXPECT_EQ(Words().GetItemText(0, 0), "Twin");
    EXPECT_EQ(Words().GetItemText(0, 1), "R0 R1");
    EXPECT_EQ(Words().GetItemText(0, 2), "Axe/Bow");
    EXPECT_EQ(Words().GetItemText(1, 1), "R0 R1 R2");
    EXPECT_EQ(Words().GetItemText(1, 2), "Weapons");
    EXPECT_EQ(Words().GetNextItem(-1, LVNI_SELECTED), -1);
}

TEST_F(RunewordFilterRows, EveryRebuildEmptiesTheDescriptionAndSelection) {
    CreateDialog();
    CheckRunes(Range(0, 32));
    CheckItems({"Helm"});
    SelectWord(0);
    // Without text in the box first, finding it empty later would prove nothing.
    ASSERT_EQ(Description(), "First line\r\nSecond line");

    // A change of selection alone in the rune list rebuilds too.
    int& count = CountRebuilds();
    // Only selection and focus of row 4 change, not its check, so the list comes back with the
    // same names while description and selection are lost.
    Runes().SetItemState(4, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Description(), "");
    EXPECT_EQ(Words().GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_EQ(Listed(), (Names{"One", "Gap", "Dup", "Dup"}));
}

TEST_F(RunewordFilterRows, ListsAllOfTheSampleWithEverythingChecked) {
    CreateDialogIn(SampleDir());
    Press(IDC_ALL_RUNES);
    Press(IDC_ALL_ITEMS);
    EXPECT_EQ(Words().GetItemCount(), 168);
}

} // namespace

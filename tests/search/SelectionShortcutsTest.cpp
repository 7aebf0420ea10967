/*
 * Presses the dialog's shortcut buttons and checks which rows end up checked and how often the
 * runeword list is rebuilt. Table cases set up some checks, start counting, press one button and
 * compare the checked rows. The tests at the end use a message log and special data files for
 * order, empty rows, missing groups and repeated names.
 */
#include "DialogFixture.h"

namespace {

using namespace testing_support;
using Rows = std::vector<int>;

struct RuneShortcutCase {
    const char* title;
    Rows before;
    int button;
    Rows after;
    friend void PrintTo(const RuneShortcutCase& c, std::ostream* os) { *os << c.title; }
};

// Appends without sorting, so the caller passes the lower rows first: the result is compared
// element by element with the checked rows read from the list.
Rows Join(Rows a, const Rows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class RuneShortcuts : public DialogFixture,
                      public ::testing::WithParamInterface<RuneShortcutCase> {};

TEST_P(RuneShortcuts, ChangeTheirBandWithOneRebuild) {
    CreateDialog();
    const RuneShortcutCase& c = GetParam();
    CheckRunes(c.before);
    // Taken after the set-up, whose own checks rebuild the list too and would otherwise be
    // counted.
    int& count = CountRebuilds();
    Press(c.button);
    EXPECT_EQ(CheckedRows(Runes()), c.after);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(dlg.IsRefreshEnabled());
}

// A band is cleared only when all of it is checked; otherwise it is filled. The common band is
// rows 0 to 10: with 2, 5 and 11 checked the press gives 0 to 11, and with 0 to 10 and 12 checked
// it leaves just 12. Rows outside the band keep their state.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuneShortcuts,
    ::testing::Values(
        RuneShortcutCase{"allRunes", {3}, IDC_ALL_RUNES, Range(0, 32)},
        RuneShortcutCase{"noRunes", {3, 30}, IDC_NO_RUNES, {}},
        RuneShortcutCase{"commonChecksAClearBand", {}, IDC_COMMON, Range(0, 10)},
        RuneShortcutCase{"commonClearsAFullBand", Join(Range(0, 10), {12}), IDC_COMMON, {12}},
        RuneShortcutCase{"commonFillsAPartBand", {2, 5, 11}, IDC_COMMON, Range(0, 11)},
        RuneShortcutCase{"semiRare", {0}, IDC_SEMI_RARE, Join({0}, Range(11, 21))},
        RuneShortcutCase{"extremelyRare", Range(22, 31), IDC_EXTREMELY_RARE, Range(22, 32)},
        RuneShortcutCase{"extremelyRareClears", Range(22, 32), IDC_EXTREMELY_RARE, {}}),
    [](const auto& info) { return std::string(info.param.title); });

using Names = std::vector<std::string>;

struct ItemShortcutCase {
    const char* title;
    Names before;
    int button;
    Names after;
    friend void PrintTo(const ItemShortcutCase& c, std::ostream* os) { *os << c.title; }
};

class ItemShortcuts : public DialogFixture, public ::testing::WithParamInterface<ItemShortcutCase> {
protected:
    // Names make the expected values readable where row numbers would depend on the sorted order.
    // An empty row adds an empty string.
    Names CheckedNames() {
        Names names;
        for (int row : CheckedRows(Items()))
            names.emplace_back(Items().GetItemText(row, 0).str());
        return names;
    }
};

TEST_P(ItemShortcuts, ChangeTheRowsOfTheirGroupWithOneRebuild) {
    CreateDialog();
    const ItemShortcutCase& c = GetParam();
    CheckItems(c.before);
    int& count = CountRebuilds();
    Press(c.button);
    EXPECT_EQ(CheckedNames(), c.after);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(dlg.IsRefreshEnabled());
}

// Rows are in the list's order: the 12 empty rows first, then the names without case.
const Names kEmpty12(12, "");
Names WithEmpty(const Names& names) {
    Names all = kEmpty12;
    all.insert(all.end(), names.begin(), names.end());
    return all;
}

// The weapon button treats melee and missile as one set: with Axe, Sword and Bow checked it adds
// Crossbow, and it clears only when all four are checked. Helm is outside the set and stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemShortcuts,
    ::testing::Values(
        ItemShortcutCase{"allItemsIncludesEmptyRows",
                         {},
                         IDC_ALL_ITEMS,
                         WithEmpty({"Axe", "Bow", "Crossbow", "Helm", "Shield", "Sword"})},
        ItemShortcutCase{"noItems", {"Axe", "Helm"}, IDC_NO_ITEMS, {}},
        ItemShortcutCase{"weaponsAsOneSet",
                         {"Axe", "Sword", "Bow"},
                         IDC_ALL_WEAPONS,
                         {"Axe", "Bow", "Crossbow", "Sword"}},
        ItemShortcutCase{"weaponsClearWhenAllChecked",
                         {"Axe", "Sword", "Bow", "Crossbow", "Helm"},
                         IDC_ALL_WEAPONS,
                         {"Helm"}},
        ItemShortcutCase{"melee", {"Bow"}, IDC_MELEE_WEAPONS, {"Axe", "Bow", "Sword"}},
        ItemShortcutCase{"missile", {"Axe"}, IDC_MISSILE_WEAPONS, {"Axe", "Bow", "Crossbow"}},
        ItemShortcutCase{"defence", {"Helm"}, IDC_ALL_DEFENCE, {"Helm", "Shield"}},
        ItemShortcutCase{"defenceClears", {"Helm", "Shield", "Axe"}, IDC_ALL_DEFENCE, {"Axe"}}),
    [](const auto& info) { return std::string(info.param.title); });

class Shortcuts : public DialogFixture {};

TEST_F(Shortcuts, HoldRebuildsOffUntilEveryBoxIsSet) {
    CreateDialog();
    CheckItems({"Helm"});
    // Both spies write to this one log, so it shows the order between the list notifications and
    // the rewriting of the description, which marks a rebuild.
    std::vector<std::string> log;
    dlg.SetMessageSpy([&](const CMessage& msg) {
        if (msg.message == WM_NOTIFY)
            log.push_back("notify");
    });
    dlg.GetDlgItem(IDC_DESCRIPTION)->SetMessageSpy([&](const CMessage& msg) {
        if (msg.message == WM_SETTEXT)
            log.push_back("rebuilt");
    });
    Press(IDC_ALL_RUNES);
    // 33 runes give one notification each, and the single rebuild makes 34. With that rebuild
    // last, no box can have changed after it.
    ASSERT_EQ(log.size(), 34u);
    EXPECT_EQ(log.back(), "rebuilt");
    EXPECT_EQ(std::count(log.begin(), log.end(), "notify"), 33);
    EXPECT_EQ(Listed(), (Names{"One", "Gap", "Dup", "Dup"}));
}

// The rune file has only three names, yet the list still has its 33 rows and the button checks the
// nameless rows 22 to 32.
TEST_F(Shortcuts, RuneBandsGoByRowEvenForEmptyRows) {
    CreateDialog(CrLf({"R0", "R1", "R2"}));
    Press(IDC_EXTREMELY_RARE);
    EXPECT_EQ(CheckedRows(Runes()), Range(22, 32));
    EXPECT_EQ(Runes().GetItemText(22, 0), "");
}

TEST_F(Shortcuts, GroupWithoutItemTypesChangesNothingButStillRebuilds) {
    // These item types have a defence and a melee entry but no missile one.
    CreateDialog(FixtureRuneNames(), FixtureRunewords(), CrLf({"Helm", "*", "3Axe"}));
    CheckItems({"Helm"});
    int& count = CountRebuilds();
    Press(IDC_MISSILE_WEAPONS);
    EXPECT_EQ(CheckedRows(Items()), Rows{ItemRow("Helm")});
    EXPECT_EQ(count, 1);
}

// Group membership is looked up by the row's text. Both Axe rows find the first Axe record, a
// melee one, so the melee button checks the two of them and the missile button finds nothing to
// change.
TEST_F(Shortcuts, RowsWithTheSameTextBothCountAsTheFirstRecord) {
    CreateDialog(FixtureRuneNames(), FixtureRunewords(), CrLf({"Helm", "*", "3Axe", "*", "4Axe"}));
    Press(IDC_MELEE_WEAPONS);
    EXPECT_EQ(CheckedRows(Items()).size(), 2u);
    Press(IDC_MISSILE_WEAPONS); // no row resolves to the group-3 record
    EXPECT_EQ(CheckedRows(Items()).size(), 2u);
}

} // namespace

/*
 * Checks the lookups and getters of CRuneData, first on a database with nothing loaded, then on
 * one filled by LoadData. The fixture loads the same three small texts before each of its tests;
 * they hold duplicates, an unknown rune and unused slots. Where a refused call must leave its
 * output alone, the record is filled with marker values beforehand.
 */
#include "DataFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::CrLf;

TEST(RuneData, FreshDatabaseHasOnlyEmptyRecords) {
    const CRuneData data(33, 168, 18);
    // An unused record has an empty name, so a search for "" stops at index 0 instead of returning
    // -1.
    EXPECT_EQ(data.FindRune(""), 0);
    EXPECT_EQ(data.FindRuneword(""), 0);
    EXPECT_EQ(data.FindItemType(""), 0);
    EXPECT_EQ(data.FindRuneword("Ashen Vow"), -1);
    for (int i = 0; i < 168; ++i) {
        RunewordInfo info = PoisonedRuneword();
        EXPECT_FALSE(data.GetRuneword(i, &info));
        EXPECT_EQ(info.strName, "untouched");
        EXPECT_EQ(data.GetRuneOrder(i), "");
    }
    for (int i = 0; i < 18; ++i) {
        ItemTypeInfo info;
        EXPECT_FALSE(data.GetItemType(i, &info));
        EXPECT_EQ(data.GetItemTypeName(i), "");
    }
}

class LoadedRuneData : public ::testing::Test {
protected:
    // The tests' indexes depend on the order of these lines. Seven rune names, five runewords and
    // four item types make 7, 5 and 4 the first empty slots. "Nix" is not a rune name, so "Vel Nix
    // Orn" is stored as 0, -1, 1.
    void SetUp() override {
        data = LoadData(CrLf({"Vel", "Orn", "Tusk", "Orn", "Ka", "Mir", "Zed"}),
                        CrLf({"Ember",
                              "Helm",
                              "Vel Orn",
                              "Warms the brow",
                              "",
                              "Sixfold",
                              "Weapons",
                              "Vel Orn Tusk Ka Mir Zed",
                              "Heavy",
                              "",
                              "Gap",
                              "Helm",
                              "Vel Nix Orn",
                              "Stops early",
                              "",
                              "NoRune",
                              "Helm",
                              "Nix",
                              "Never valid",
                              "",
                              "Ember",
                              "Shield",
                              "Tusk",
                              "A later twin"}),
                        CrLf({"Helm", "Helm", "*", "4Sabre", "*", "3Sling"}));
    }
    std::unique_ptr<CRuneData> data;
};

TEST_F(LoadedRuneData, LookupsReturnTheFirstExactMatch) {
    struct Case {
        const char* name;
        int rune, runeword, itemType;
    } const cases[] = {
        {"Orn", 1, -1, -1},   // the later "Orn" at 3 can never be found
        {"orn", -1, -1, -1},  // case counts
        {"Orn ", -1, -1, -1}, // so do spaces
        {"Ember", -1, 0, -1}, // the twin at 4 is hidden
        {"Helm", -1, -1, 0},    {"Sabre", -1, -1, 2},
        {"4Sabre", -1, -1, -1}, {"", 7, 5, 4}, // the first empty slot
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data->FindRune(c.name), c.rune) << c.name;
        EXPECT_EQ(data->FindRuneword(c.name), c.runeword) << c.name;
        EXPECT_EQ(data->FindItemType(c.name), c.itemType) << c.name;
    }
}

TEST_F(LoadedRuneData, RuneOrderStopsAtTheFirstEmptySlot) {
    EXPECT_EQ(data->GetRuneOrder(0), "Vel Orn");
    // "Orn" resolves to its first index, so the slots hold 0, 1, 2, 4, 5, 6, with no -1 to stop
    // at.
    EXPECT_EQ(data->GetRuneOrder(1), "Vel Orn Tusk Ka Mir Zed");
    EXPECT_EQ(data->GetRuneOrder(2), "Vel"); // "Nix" is no rune: [Vel, -1, Orn]
    EXPECT_EQ(data->GetRuneOrder(3), "");
    EXPECT_EQ(data->GetRuneOrder(-1), "");
    EXPECT_EQ(data->GetRuneOrder(168), "");
}

TEST_F(LoadedRuneData, GetRunewordCopiesOnlyValidRecords) {
    RunewordInfo info = PoisonedRuneword();
    // A rune in the first slot is enough; the -1 in the second does not make the record invalid.
    ASSERT_TRUE(data->GetRuneword(2, &info));
    EXPECT_EQ(info.strName, "Gap");
    EXPECT_EQ(info.strItems, "Helm");
    EXPECT_EQ(info.strDescription, "Stops early");
    EXPECT_EQ((std::vector<int>(info.nRune, info.nRune + 6)),
              (std::vector<int>{0, -1, 1, -1, -1, -1}));

    // Record 3 has no rune in its first slot, 5 was never filled, and the rest lie outside 0 to
    // 167.
    for (const int index : {3, 5, -1, 168, 1000}) {
        RunewordInfo out = PoisonedRuneword();
        EXPECT_FALSE(data->GetRuneword(index, &out)) << index;
        EXPECT_EQ(out.strName, "untouched");
        EXPECT_EQ(out.nRune[0], 99);
    }
}

TEST_F(LoadedRuneData, GetItemTypeAcceptsDefenceWithoutARuneCount) {
    ItemTypeInfo info;
    ASSERT_TRUE(data->GetItemType(0, &info));
    EXPECT_EQ(info.strName, "Helm");
    // The count of a group 1 line, which is valid, unlike the -2 of an unused record.
    EXPECT_EQ(info.nMaxRunes, -1);
    EXPECT_EQ(info.nGroup, 1);
    ASSERT_TRUE(data->GetItemType(3, &info));
    EXPECT_EQ(info.strName, "Sling");
    EXPECT_EQ(info.nMaxRunes, 3);
    EXPECT_EQ(info.nGroup, 3);

    // 4 and 17 are unused records; -1 and 18 lie just outside the range.
    for (const int index : {4, 17, -1, 18}) {
        ItemTypeInfo out;
        out.strName = "untouched";
        out.nMaxRunes = 42;
        EXPECT_FALSE(data->GetItemType(index, &out)) << index;
        EXPECT_EQ(out.strName, "untouched");
        EXPECT_EQ(out.nMaxRunes, 42);
    }
}

TEST_F(LoadedRuneData, ReturnedStringsAreCopies) {
    CString name = data->GetRuneName(0);
    name += "x";
    EXPECT_EQ(data->GetRuneName(0), "Vel");
    // One past the last rune index; out of range gives an empty string.
    EXPECT_EQ(data->GetRuneName(33), "");
    EXPECT_EQ(data->GetItemTypeName(-1), "");
}

} // namespace

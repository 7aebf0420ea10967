/*
 * Loads small item type files and compares all 18 records with what each case expects. A case
 * holds the raw bytes and the leading records; LoadData writes the bytes to a file and reads it
 * back. The one test body then checks every slot's name and validity, and the numbers of valid
 * records.
 */
#include "DataFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::CrLf;
using testing_support::Numbered;

struct Item {
    std::string name;
    // -1 in the first group, whose lines carry no digit; -2 marks a record never filled.
    int maxRunes;
    int group;
};

struct ItemTypesCase {
    const char* title;
    std::string bytes;
    std::vector<Item> items; // records 0..n-1; the rest keep their empty defaults
    friend void PrintTo(const ItemTypesCase& c, std::ostream* os) { *os << c.title; }
};

class ItemTypesFile : public ::testing::TestWithParam<ItemTypesCase> {};

TEST_P(ItemTypesFile, ReadsGroupsAndCountsByTheByteRules) {
    const ItemTypesCase& c = GetParam();
    const auto data = LoadData(std::nullopt, std::nullopt, c.bytes);
    for (int k = 0; k < 18; ++k) {
        const bool filled = k < static_cast<int>(c.items.size());
        const Item want = filled ? c.items[k] : Item{"", -2, 0};
        EXPECT_EQ(data->GetItemTypeName(k).str(), want.name) << "record " << k;
        ItemTypeInfo got;
        got.nMaxRunes = 77;
        got.nGroup = 77;
        // All three parts are needed: the line "7" gives count 7 in group 2 but no name, so
        // GetItemType must refuse it.
        const bool valid = !want.name.empty() && want.maxRunes != -2 && want.group != 0;
        EXPECT_EQ(data->GetItemType(k, &got), valid ? TRUE : FALSE) << "record " << k;
        if (valid) {
            EXPECT_EQ(got.nMaxRunes, want.maxRunes) << "record " << k;
            EXPECT_EQ(got.nGroup, want.group) << "record " << k;
        }
    }
}

// Twenty lines exceed the 18 records, and the separator and "4Late" behind them must leave no
// trace.
std::string Many(int count) {
    std::string text = "*\r\n";
    for (int i = 0; i < count; ++i)
        text += Numbered("3T", i) + "\r\n";
    return text + "*\r\n4Late\r\n";
}

std::vector<Item> ManyItems() {
    std::vector<Item> items;
    for (int i = 0; i < 18; ++i)
        items.push_back({Numbered("T", i), 3, 2});
    return items;
}

// After "*" two bytes are skipped whatever they are: "*weapons" loses "we", "a" is taken as the
// count and gives 0, and "pons" is the name. A record's first byte is not tested for a line end,
// so a blank line joins the next one: in group one the name becomes "\r\nShield", in later groups
// the CR is used up as the count and the name starts at the LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemTypesFile,
    ::testing::Values(
        ItemTypesCase{"threeGroups",
                      CrLf({"Helm", "Tower Shield", "*", "4Sabre", "6Maul", "*", "2Sling"}),
                      {{"Helm", -1, 1},
                       {"Tower Shield", -1, 1},
                       {"Sabre", 4, 2},
                       {"Maul", 6, 2},
                       {"Sling", 2, 3}}},
        ItemTypesCase{
            "firstLineSeparatorLeavesGroupOneEmpty", CrLf({"*", "4Sabre"}), {{"Sabre", 4, 2}}},
        ItemTypesCase{"separatorWithTextSkipsOnlyTwoBytes",
                      CrLf({"*weapons", "3Axe"}),
                      {{"pons", 0, 2}, {"Axe", 3, 2}}},
        ItemTypesCase{"onlyTheFirstDigitCounts",
                      CrLf({"*", "42Pike", "7", "xBow"}),
                      {{"2Pike", 4, 2}, {"", 7, 2}, {"Bow", 0, 2}}},
        ItemTypesCase{"blankLineMergesInGroupOne",
                      CrLf({"Helm", "", "Shield"}),
                      {{"Helm", -1, 1}, {"\r\nShield", -1, 1}}},
        ItemTypesCase{
            "blankLineMergesInLaterGroup", CrLf({"*", "", "4Sabre"}), {{"\n4Sabre", 0, 2}}},
        ItemTypesCase{"blankLineSwallowsSeparator",
                      CrLf({"Helm", "", "*", "4Sabre"}),
                      {{"Helm", -1, 1}, {"\r\n*", -1, 1}, {"4Sabre", -1, 1}}},
        ItemTypesCase{
            "blankLineAtEndIsARecord", CrLf({"*", "4Sabre", ""}), {{"Sabre", 4, 2}, {"\n", 0, 2}}},
        ItemTypesCase{"fourthGroup", CrLf({"*", "*", "*", "5Dart"}), {{"Dart", 5, 4}}},
        ItemTypesCase{"lfOnlyTakesTheRest", "Helm\n*\n4Sabre\n", {{"Helm\n*\n4Sabre\n", -1, 1}}},
        ItemTypesCase{"moreThan18StopReading", Many(20), ManyItems()},
        ItemTypesCase{"emptyFile", "", {}}),
    [](const auto& info) { return std::string(info.param.title); });

} // namespace

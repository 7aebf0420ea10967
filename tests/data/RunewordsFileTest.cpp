/*
 * Runs raw runeword texts through the loader and compares the records that come out. A record is a
 * name line, an items line, a line of runes split at spaces, and a description of one or more
 * lines that a blank line ends. Each case lists the records its bytes should give, and the test
 * body checks them through the lookups and getters. Two further tests cover the capacity and a
 * very large input.
 */
#include "DataFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::CrLf;
using testing_support::Numbered;

// 33 names, so that an empty token matches no rune.
std::string RuneNames() {
    // Seven names and 26 numbered ones fill all 33 slots. A free slot would have an empty name,
    // which the empty token in "Vel  Orn" would match instead of giving -1.
    std::string text = CrLf({"Vel", "Orn", "Tusk", "Ka", "Mir", "Zed", "Pyx"});
    for (int i = 7; i < 33; ++i)
        text += Numbered("R", i) + "\r\n";
    return text;
}
const std::string kRunes = RuneNames();

struct Record {
    std::string name;
    std::string items;
    // Indexes into kRunes, from Vel 0, Orn 1, Tusk 2, Ka 3 to Pyx 6; -1 is a slot without a rune.
    std::vector<int> runes; // the six slots
    std::string description;
};

struct RunewordsCase {
    const char* title;
    std::string bytes;
    std::vector<Record> records; // records 0..n-1; record n must be untouched
    friend void PrintTo(const RunewordsCase& c, std::ostream* os) { *os << c.title; }
};

class RunewordsFile : public ::testing::TestWithParam<RunewordsCase> {};

// Builds the expected order by stopping at the first -1, so 0, -1, 1 gives just "Vel".
std::string RuneOrder(const CRuneData& data, const std::vector<int>& runes) {
    std::string order;
    for (size_t s = 0; s < runes.size() && runes[s] != -1; ++s)
        order += (s > 0 ? " " : "") + std::string(data.GetRuneName(runes[s]).str());
    return order;
}

TEST_P(RunewordsFile, ReadsRecordsByTheByteRules) {
    const RunewordsCase& c = GetParam();
    const auto data = LoadData(kRunes, c.bytes, std::nullopt);

    for (size_t k = 0; k < c.records.size(); ++k) {
        const Record& want = c.records[k];
        const int index = static_cast<int>(k);
        // Compared for invalid records too, whose runes GetRuneword does not hand out.
        EXPECT_EQ(data->GetRuneOrder(index).str(), RuneOrder(*data, want.runes)) << "record " << k;
        if (!want.name.empty()) {
            // Names within a case must be distinct for this, since the search returns the first
            // match.
            EXPECT_EQ(data->FindRuneword(want.name), index) << "record " << k;
        }

        RunewordInfo got = PoisonedRuneword();
        const bool valid = !want.name.empty() && !want.items.empty() && want.runes[0] != -1 &&
                           !want.description.empty();
        ASSERT_EQ(data->GetRuneword(index, &got), valid ? TRUE : FALSE) << "record " << k;
        if (!valid)
            continue;
        EXPECT_EQ(got.strName.str(), want.name) << "record " << k;
        EXPECT_EQ(got.strItems.str(), want.items) << "record " << k;
        EXPECT_EQ(std::vector<int>(got.nRune, got.nRune + 6), want.runes) << "record " << k;
        EXPECT_EQ(got.strDescription.str(), want.description) << "record " << k;
    }
    // The record after the last expected one was never read.
    const int next = static_cast<int>(c.records.size());
    // An expected record may itself have an empty name and is then found first: with "A", "" and
    // "C" the search gives 1, not 3.
    int firstEmpty = next;
    for (size_t k = 0; k < c.records.size() && firstEmpty == next; ++k)
        if (c.records[k].name.empty())
            firstEmpty = static_cast<int>(k);
    EXPECT_EQ(data->FindRuneword(""), firstEmpty);
    EXPECT_EQ(data->GetRuneOrder(next), "");
}

const std::vector<int> kVel{0, -1, -1, -1, -1, -1};

// Fields follow from line positions, so a second blank line is read as an empty name: "B" lands in
// the items, "Shield" in the runes, where it matches nothing, and "Orn\r\nE" in the description,
// after which "C" is aligned again. A blank line where the description starts does not end it, so
// the next record is swallowed up to the blank line after "E". Every space ends a token, so " Vel"
// gives -1, 0 and fails validity.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunewordsFile,
    ::testing::Values(
        RunewordsCase{"twoRecordsWithBlankLines",
                      CrLf({"Ember", "Helm/Weapons", "Vel Orn", "Warm", "Bright", "", "Frost",
                            "Sabre", "Ka", "Cold", ""}),
                      {{"Ember", "Helm/Weapons", {0, 1, -1, -1, -1, -1}, "Warm\r\nBright"},
                       {"Frost", "Sabre", {3, -1, -1, -1, -1, -1}, "Cold"}}},
        RunewordsCase{"lastRecordEndsAtEndOfFile",
                      "A\r\nHelm\r\nVel\r\nOne\r\nTwo",
                      {{"A", "Helm", kVel, "One\r\nTwo"}}},
        RunewordsCase{"lastRecordEndsWithLineEnd",
                      CrLf({"A", "Helm", "Vel", "One", "Two"}),
                      {{"A", "Helm", kVel, "One\r\nTwo"}}},
        RunewordsCase{"sevenRunesKeepSix",
                      CrLf({"A", "Helm", "Vel Orn Tusk Ka Mir Zed Pyx", "D"}),
                      {{"A", "Helm", {0, 1, 2, 3, 4, 5}, "D"}}},
        RunewordsCase{"unknownRuneEndsTheList",
                      CrLf({"A", "Helm", "Vel Nix Orn", "D"}),
                      {{"A", "Helm", {0, -1, 1, -1, -1, -1}, "D"}}},
        RunewordsCase{"doubleSpaceGivesEmptyToken",
                      CrLf({"A", "Helm", "Vel  Orn", "D"}),
                      {{"A", "Helm", {0, -1, 1, -1, -1, -1}, "D"}}},
        RunewordsCase{"leadingSpaceFailsValidity",
                      CrLf({"A", "Helm", " Vel", "D"}),
                      {{"A", "Helm", {-1, 0, -1, -1, -1, -1}, "D"}}},
        RunewordsCase{"tabsMakeOneToken",
                      CrLf({"A", "Helm", "Vel\tOrn", "D"}),
                      {{"A", "Helm", {-1, -1, -1, -1, -1, -1}, "D"}}},
        RunewordsCase{"extraBlankLinesAtEndGiveEmptyRecords",
                      CrLf({"A", "Helm", "Vel", "D", "", "", ""}),
                      {{"A", "Helm", kVel, "D"}, {"", "", {-1, -1, -1, -1, -1, -1}, ""}}},
        RunewordsCase{"twoBlankLinesShiftTheNextRecord",
                      CrLf({"A", "Helm", "Vel", "D", "", "", "B", "Shield", "Orn", "E", "", "C",
                            "Helm", "Ka", "F"}),
                      {{"A", "Helm", kVel, "D"},
                       {"", "B", {-1, -1, -1, -1, -1, -1}, "Orn\r\nE"},
                       {"C", "Helm", {3, -1, -1, -1, -1, -1}, "F"}}},
        RunewordsCase{
            "emptyDescriptionSwallowsTheNextRecord",
            CrLf({"A", "Helm", "Vel", "", "B", "Shield", "Orn", "E", "", "C", "Helm", "Ka", "F"}),
            {{"A", "Helm", kVel, "\r\nB\r\nShield\r\nOrn\r\nE"},
             {"C", "Helm", {3, -1, -1, -1, -1, -1}, "F"}}},
        RunewordsCase{"emptyDescriptionAtEndStaysEmpty",
                      CrLf({"A", "Helm", "Vel", ""}),
                      {{"A", "Helm", kVel, ""}}},
        RunewordsCase{"emptyFile", "", {{"", "", {-1, -1, -1, -1, -1, -1}, ""}}},
        RunewordsCase{"lfOnlyIsOneName",
                      "A\nHelm\nVel\nD\n",
                      {{"A\nHelm\nVel\nD\n", "", {-1, -1, -1, -1, -1, -1}, ""}}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(RunewordsFileCapacity, ReadsAtMost168Records) {
    std::string bytes;
    // Two records more than fit: index 167 is the last one kept.
    for (int k = 0; k < 170; ++k)
        bytes += CrLf({Numbered("W", k), "Helm", "Vel", "D", ""});
    const auto data = LoadData(kRunes, bytes, std::nullopt);
    EXPECT_EQ(data->FindRuneword("W167"), 167);
    EXPECT_EQ(data->FindRuneword("W168"), -1);
    RunewordInfo info;
    EXPECT_TRUE(data->GetRuneword(167, &info));
}

TEST(RunewordsFileCapacity, MegabytesWithoutCrLoadAsOneName) {
    // 8 << 20 is 8,388,608 LF bytes. Without a CR they all form the name of record 0, so the first
    // empty name is at 1.
    const std::string bytes(8 << 20, '\n');
    const auto data = LoadData(kRunes, bytes, std::nullopt);
    EXPECT_EQ(data->FindRuneword(bytes), 0);
    EXPECT_EQ(data->FindRuneword(""), 1);
}

} // namespace

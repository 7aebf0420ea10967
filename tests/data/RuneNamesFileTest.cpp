/*
 * Checks how the rune name loader cuts a file into at most 33 names, and what the loaders do when
 * their file is missing. The parameterized cases go through LoadData and compare every slot. The
 * separate error test works in its own folder, with a presenter that collects the message boxes.
 */
#include "DataFixture.h"
#include "RecordingPresenter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::Numbered;

struct RuneNamesCase {
    const char* title;
    std::string bytes;
    std::vector<std::string> firstNames; // every later name up to 33 must be empty
    friend void PrintTo(const RuneNamesCase& c, std::ostream* os) { *os << c.title; }
};

std::string Lines(int count, const char* end) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += Numbered("R", i) + end;
    return text;
}

class RuneNamesFile : public ::testing::TestWithParam<RuneNamesCase> {};

TEST_P(RuneNamesFile, FillsAll33SlotsByTheLineRule) {
    const RuneNamesCase& c = GetParam();
    const auto data = LoadData(c.bytes, std::nullopt, std::nullopt);
    for (int i = 0; i < 33; ++i) {
        // Slots past the expected names are compared with an empty string, so one name too many
        // fails as well.
        const std::string expected =
            i < static_cast<int>(c.firstNames.size()) ? c.firstNames[i] : "";
        EXPECT_EQ(data->GetRuneName(i).str(), expected) << "slot " << i;
    }
}

std::vector<std::string> Names(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(Numbered("R", i));
    return names;
}

// A name runs up to a CR, and the one byte after that CR is dropped whatever it is, so "Vel\rOrn"
// gives "Vel" and "rn". In "A\rxB\r\r\r\rC" the x is dropped after A and the second CR after B;
// the third CR ends an empty name and takes the fourth with it, leaving "C". An LF without a CR
// before it is part of the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RuneNamesFile,
    ::testing::Values(
        RuneNamesCase{"exactly33", Lines(33, "\r\n"), Names(33)},
        RuneNamesCase{"moreThan33AreIgnored", Lines(40, "\r\n"), Names(33)},
        RuneNamesCase{"fewerLeaveEmptyNames", Lines(20, "\r\n"), Names(20)},
        RuneNamesCase{"lastLineWithoutLineEnd", "A\r\nB", {"A", "B"}},
        RuneNamesCase{"emptyLineGivesEmptyName", "A\r\n\r\nC\r\n", {"A", "", "C"}},
        RuneNamesCase{"spacesBelongToTheName", " A \r\nB C\r\n", {" A ", "B C"}},
        RuneNamesCase{"lfOnlyIsOneLine", "A\nB\nC\n", {"A\nB\nC\n"}},
        RuneNamesCase{"crOnlyLosesFirstBytes", "Vel\rOrn\rTusk\r", {"Vel", "rn", "usk"}},
        RuneNamesCase{"crDropsAnyFollowingByte", "A\rxB\r\r\r\rC", {"A", "B", "", "C"}},
        RuneNamesCase{"crAtEndOfFile", "A\r", {"A"}}, RuneNamesCase{"emptyFile", "", {}},
        RuneNamesCase{"binaryBytesKept",
                      std::string("\0\xff\n\t", 4) + "\r\n",
                      {std::string("\0\xff\n\t", 4)}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(DataFileErrors, MissingFileIsReportedAndChangesNothing) {
    testing_support::TempDir dir;
    // The relative paths below resolve against this folder, which holds only runenames.txt.
    const testing_support::CurrentDirScope cwd(dir.path());
    dir.Write("runenames.txt", "Vel\r\n");
    CRuneData data(33, 168, 18);
    ASSERT_TRUE(data.LoadRuneNames(".\\runenames.txt"));

    // The boxes are watched through a presenter, not on standard error: redirecting that
    // depends on how the C library shares descriptors.
    const CWinApp app;
    testing_support::RecordingPresenter presenter;
    EXPECT_FALSE(data.LoadRuneNames(".\\missing.txt"));
    EXPECT_FALSE(data.LoadRunewords(".\\runewords.txt"));
    EXPECT_FALSE(data.LoadItemTypes(".\\itemtypes.txt"));
    std::vector<std::string> boxes;
    for (const auto& box : presenter.boxes)
        boxes.push_back(box.caption + ": " + box.text);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error...: File not found: '.\\missing.txt'",
                                               "Error...: File not found: '.\\runewords.txt'",
                                               "Error...: File not found: '.\\itemtypes.txt'"}));
    // A failed load keeps the name read earlier, and the other two tables still have their empty
    // record at index 0.
    EXPECT_EQ(data.GetRuneName(0), "Vel");
    EXPECT_EQ(data.FindRuneword(""), 0);
    EXPECT_EQ(data.FindItemType(""), 0);
}

} // namespace

// The program started in a hostile folder, without a screen: what the user would see. The
// records keep every byte, whatever their size; the lists fill as the rules say.

#include "DialogFixture.h"
#include "HostileFolders.h"

#include <map>

namespace {

using namespace testing_support;

struct Seen {
    std::vector<std::string> boxes;
    size_t firstRuneBytes;   // the text of the rune list's first row, kept whole
    int listed;              // rows after All Runes and All Items
    size_t firstListedBytes; // the first listed row's name
    size_t descriptionBytes; // shown when that row is selected
};

const size_t kQuarter = kHostileSize / 4;

const std::map<std::string, Seen> kSeen = {
    {"longName", {{}, kHostileSize, 0, 0, 0}},
    {"longLines", {{}, 4, 168, kQuarter, 2 * kQuarter + 2}},
    {"manyEmptyLines", {{}, 0, 0, 0, 0}},
    {"folderInAFilesPlace", {{"File not found: '.\\itemtypes.txt'"}, 4, 0, 0, 0}},
    {"shrunkSinceOpened", {{}, 4, 0, 0, 0}},
    {"procLink", {{}, 4, 0, 0, 0}},
    {"fifo", {{"File not found: '.\\runenames.txt'"}, 0, 0, 0, 0}},
};

class HostileFolderProgram : public DialogFixture,
                             public ::testing::WithParamInterface<HostileFolder> {};

TEST_P(HostileFolderProgram, OpensAndListsWhatTheRulesGive) {
    const HostileFolder& c = GetParam();
    if (!MakeHostileFolder(dir, c))
        GTEST_SKIP() << "this system cannot make " << c.title;
    CreateDialogIn(dir.path());
    const Seen& seen = kSeen.at(c.title);

    std::vector<std::string> boxes;
    for (const auto& box : presenter.boxes)
        boxes.push_back(box.text);
    EXPECT_EQ(boxes, seen.boxes);
    EXPECT_EQ(Runes().GetItemCount(), 33);
    EXPECT_EQ(Items().GetItemCount(), 18);
    EXPECT_EQ(Runes().GetItemTextView(0, 0).size(), seen.firstRuneBytes);

    Press(IDC_ALL_RUNES);
    Press(IDC_ALL_ITEMS);
    ASSERT_EQ(Words().GetItemCount(), seen.listed);
    if (seen.listed == 0)
        return;
    EXPECT_EQ(Words().GetItemTextView(0, 0).size(), seen.firstListedBytes);
    SelectWord(0);
    EXPECT_EQ(dlg.GetDlgItem(IDC_DESCRIPTION)->GetWindowText().GetLength(),
              static_cast<int>(seen.descriptionBytes));
}

INSTANTIATE_TEST_SUITE_P(Folders, HostileFolderProgram, ::testing::ValuesIn(HostileFolders()),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace

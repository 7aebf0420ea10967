/*
 * Checks the main dialog right after its creation and then how the description box follows the
 * runeword list. The set-up tests look at rows, columns, styles, window moves and the reports of
 * missing files; some attach a spy before creating the dialog, since what they watch happens
 * during creation. The detail tests start from a fixed list of six runewords and send it
 * selections and notifications.
 */
#include "DialogFixture.h"
#include "MessageBox.h"

namespace {

using namespace testing_support;

class DialogSetup : public DialogFixture {};

TEST_F(DialogSetup, FillsTheListsAndListsNothingYet) {
    int notifications = 0;
    dlg.SetMessageSpy([&](const CMessage& msg) { notifications += msg.message == WM_NOTIFY; });
    CreateDialog();

    // Every inserted check-box row notified, and none of it rebuilt anything.
    EXPECT_EQ(notifications, 33 + 18);
    EXPECT_TRUE(dlg.IsRefreshEnabled());
    EXPECT_EQ(Words().GetItemCount(), 0);
    EXPECT_EQ(Description(), "");
    EXPECT_TRUE(presenter.boxes.empty());

    ASSERT_EQ(Runes().GetItemCount(), 33);
    for (int i = 0; i < 33; ++i) {
        EXPECT_EQ(Runes().GetItemText(i, 0).str(), testing_support::Numbered("R", i));
        EXPECT_EQ(Runes().GetCheck(i), 0);
    }
    ASSERT_EQ(Items().GetItemCount(), 18);
    const std::vector<std::string> sorted{"Axe", "Bow", "Crossbow", "Helm", "Shield", "Sword"};
    for (int i = 0; i < 18; ++i) {
        // Empty names sort before the others: the six types fill rows 12 to 17 in alphabetical
        // order, and the twelve unused rows come first. Row 12 is therefore Axe, though Helm is
        // first in the file.
        EXPECT_EQ(Items().GetItemText(i, 0).str(), i < 12 ? "" : sorted[i - 12]) << i;
        EXPECT_EQ(Items().GetCheck(i), 0);
    }
}

// Hears where a window is moved.
class MoveRecorder : public CWndObserver {
public:
    void OnWindowMoved(CWnd& wnd) override { rects.push_back(wnd.GetWindowRect()); }
    std::vector<CRect> rects;
};

TEST_F(DialogSetup, ShapesTheThreeLists) {
    // The set-up moves the rune list twice: first short, then to its full height.
    MoveRecorder moves;
    // The observer can be attached only once the rune list exists, yet must be there before the
    // set-up moves it. WM_INITDIALOG is the point between the two.
    dlg.SetMessageSpy([&](const CMessage& msg) {
        if (msg.message == WM_INITDIALOG)
            Runes().SetObserver(&moves);
    });
    CreateDialog();
    // The recorder is local to this test while the dialog lives as long as the fixture, so both
    // hooks are removed here.
    dlg.SetMessageSpy(nullptr);
    Runes().SetObserver(nullptr);
    // Left, top, right, bottom: the height goes from 176 to 192 while the position and the width
    // of 152 stay.
    EXPECT_EQ(moves.rects, (std::vector<CRect>{CRect(8, 8, 160, 184), CRect(8, 8, 160, 200)}));
    EXPECT_EQ(Runes().GetWindowRect(), CRect(8, 8, 160, 200));
    EXPECT_EQ(Runes().GetStyle(),
              WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_LIST | LVS_SINGLESEL | LVS_NOSCROLL);
    EXPECT_EQ(Runes().GetExtendedStyle(), LVS_EX_CHECKBOXES);
    EXPECT_EQ(Items().GetExtendedStyle(), LVS_EX_CHECKBOXES);
    EXPECT_EQ(Words().GetExtendedStyle(), LVS_EX_FULLROWSELECT);

    struct Column {
        int list;
        int index;
        const char* heading;
        int width;
    } const columns[] = {
        {IDC_RUNE_LIST, 0, "Runes", 50},
        {IDC_RUNEWORD_LIST, 0, "Runeword", 110},
        {IDC_RUNEWORD_LIST, 1, "Rune Order", 120},
        {IDC_RUNEWORD_LIST, 2, "Allowed Items", 130},
        {IDC_ITEM_LIST, 0, "", 120},
    };
    for (const Column& c : columns) {
        const CListCtrl::Column* pColumn = List(c.list).GetColumn(c.index);
        // Stops the test before a missing column would be dereferenced.
        ASSERT_NE(pColumn, nullptr) << c.heading;
        EXPECT_EQ(pColumn->strHeading, c.heading);
        EXPECT_EQ(pColumn->nWidth, c.width);
        EXPECT_EQ(pColumn->nFormat, LVCFMT_LEFT);
    }
    EXPECT_EQ(Runes().GetColumnCount(), 1);
    EXPECT_EQ(Words().GetColumnCount(), 3);
    EXPECT_EQ(Items().GetColumnCount(), 1);

    EXPECT_NE(dlg.GetIcon(TRUE), 0u);
    EXPECT_EQ(dlg.GetIcon(TRUE), dlg.GetIcon(FALSE));
    EXPECT_TRUE(dlg.GetInitDialogResult());
}

TEST_F(DialogSetup, MissingFilesAreReportedInOrderAndTheDialogStillWorks) {
    CreateDialog(std::nullopt, std::nullopt, std::nullopt);
    ASSERT_EQ(presenter.boxes.size(), 3u);
    const char* paths[] = {".\\runenames.txt", ".\\runewords.txt", ".\\itemtypes.txt"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(presenter.boxes[i].caption, "Error...");
        EXPECT_EQ(presenter.boxes[i].text, std::string("File not found: '") + paths[i] + "'");
        EXPECT_EQ(presenter.boxes[i].type, MB_ICONERROR);
    }
    EXPECT_EQ(Runes().GetItemCount(), 33);
    EXPECT_EQ(Items().GetItemCount(), 18);
    EXPECT_EQ(Runes().GetItemText(0, 0), "");
    EXPECT_TRUE(dlg.IsRefreshEnabled());

    // Counting starts after creation, so the 1 below comes from the single check alone: even with
    // no data loaded, a check rebuilds the list once.
    int& count = CountRebuilds();
    Runes().SetCheck(0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Words().GetItemCount(), 0);
}

TEST_F(DialogSetup, ShortRuneFileLeavesEmptyRowsWithCheckBoxes) {
    CreateDialog(CrLf({"R0", "R1"}));
    EXPECT_EQ(Runes().GetItemText(1, 0), "R1");
    EXPECT_EQ(Runes().GetItemText(2, 0), "");
    EXPECT_EQ(Runes().GetCheck(32), 0);
}

class RunewordDetails : public DialogFixture {
protected:
    void SetUp() override {
        CreateDialog();
        CheckRunes(Range(0, 32));
        CheckItems({"Helm", "Axe"});
        // Helm brings in One, Gap and both Dups; Axe brings in Twin and Triad, in file order. Quad
        // and Mixed also allow an axe but need four runes, and the type's line is 3Axe. Case,
        // Spaced and Empty match neither name, and After stays out although its Helm and R0 are
        // checked.
        ASSERT_EQ(Listed(),
                  (std::vector<std::string>{"One", "Twin", "Triad", "Gap", "Dup", "Dup"}));
    }
};

TEST_F(RunewordDetails, SelectingARowShowsItsDescription) {
    SelectWord(0);
    EXPECT_EQ(Description(), "First line\r\nSecond line");
}

TEST_F(RunewordDetails, TheLastNotificationOfAMoveWins) {
    SelectWord(0);
    SelectWord(2);
    EXPECT_EQ(Description(), "Triad desc");
}

TEST_F(RunewordDetails, LosingTheSelectionKeepsThatRowsDescription) {
    SelectWord(1);
    // The state is 0 and the mask names only the selected bit, so the row loses its selection and
    // keeps its focus.
    Words().SetItemState(1, 0, LVIS_SELECTED);
    EXPECT_EQ(Description(), "Twin desc");
}

TEST_F(RunewordDetails, DuplicateNamesShowTheFirstRecord) {
    // Row 5 is the second Dup, made from R9, but the description is looked up by name and the
    // first match wins.
    SelectWord(5);
    EXPECT_EQ(Description(), "first dup");
}

TEST_F(RunewordDetails, RowsThatNameNoRecordEmptyTheBox) {
    // Fills the box first, so that finding it empty later shows a real change.
    SelectWord(0);
    const int row = Words().InsertItem(6, "Nobody");
    SelectWord(row);
    EXPECT_EQ(Description(), "");

    SelectWord(0);
    NMLISTVIEW nm;
    nm.hdr = {&Words(), IDC_RUNEWORD_LIST, LVN_ITEMCHANGED};
    // The list has only seven rows by now, so this notification names a row that does not exist.
    nm.iItem = 99;
    EXPECT_EQ(dlg.SendMessage(WM_NOTIFY, IDC_RUNEWORD_LIST, reinterpret_cast<LPARAM>(&nm)), 0);
    EXPECT_EQ(Description(), "");
}

} // namespace

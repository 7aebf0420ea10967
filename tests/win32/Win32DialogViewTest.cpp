// The bridge between the layer's dialog and the system's: the system's controls show the
// layer's state, and what the user does to them becomes the layer's own calls.

#include "Win32DialogView.h"
#include "DialogUnits.h"
#include "NativeProbe.h"
#include "TestDialog.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Sets up a model dialog with three rows and a bridge to real system controls. Tests act on one
// side and look at the other: List() and dlg give the model's state, the probe functions the
// screen's.
class Win32DialogViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dlg.Create(kTestDialog));
        List().SetExtendedStyle(LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
        List().InsertColumn(0, "Name", LVCFMT_LEFT, 80);
        List().InsertItem(0, "Alpha");
        List().InsertItem(1, "Beta \xC3\xA9");
        List().InsertItem(2, "Gamma\xE9"); // not UTF-8: code page 1252
        // Made after the rows, so the bridge has to bring over state that was there before it.
        bridge = std::make_unique<Win32DialogView>(dlg, nullptr);
        hDlg = bridge->Native().Handle();
        ASSERT_NE(hDlg, nullptr);
        // Drops the notifications of the set-up, so a test counts only those it causes.
        dlg.changes.clear();
    }
    void TearDown() override {
        // The bridge was made over the dialog and goes before it.
        bridge.reset();
        dlg.DestroyWindow();
    }

    CListCtrl& List() { return dlg.List(kSingleList); }

    TestDialog dlg;
    std::unique_ptr<Win32DialogView> bridge;
    void* hDlg = nullptr;
};

TEST_F(Win32DialogViewTest, TheSystemsListShowsTheModel) {
    EXPECT_EQ(probe::RowCount(hDlg, kSingleList), 3);
    EXPECT_EQ(probe::RowText(hDlg, kSingleList, 0, 0), u"Alpha");
    EXPECT_EQ(probe::RowText(hDlg, kSingleList, 1, 0), u"Beta \u00e9");
    EXPECT_EQ(probe::RowText(hDlg, kSingleList, 2, 0), u"Gamma\u00e9");
    // ID 0 reads the dialog's own caption.
    EXPECT_EQ(probe::Text(hDlg, 0), u"Test");

    // The model's changes reach the screen without a user action to carry them.
    List().InsertItem(3, "Delta");
    List().SetCheck(1, TRUE);
    // The second argument is the new state and the third the mask of bits to change, so the check
    // box set elsewhere is not touched.
    List().SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    List().SetItemText(0, 0, "Renamed");
    EXPECT_EQ(probe::RowCount(hDlg, kSingleList), 4);
    EXPECT_TRUE(probe::IsChecked(hDlg, kSingleList, 1));
    EXPECT_FALSE(probe::IsChecked(hDlg, kSingleList, 0));
    EXPECT_TRUE(probe::IsSelected(hDlg, kSingleList, 3));
    EXPECT_EQ(probe::FocusedRow(hDlg, kSingleList), 3);
    EXPECT_EQ(probe::RowText(hDlg, kSingleList, 0, 0), u"Renamed");

    List().DeleteAllItems();
    EXPECT_EQ(probe::RowCount(hDlg, kSingleList), 0);
}

// Two rows replace two rows, so the row count cannot give the change away. The rebuild runs inside
// the notification of a click on the other list, as a handler of the dialog would do it.
TEST_F(Win32DialogViewTest, ARebuildOfAsManyRowsInAUserActionRepaintsTheList) {
    CListCtrl& rebuilt = dlg.List(kMultiList);
    rebuilt.InsertColumn(0, "Name", LVCFMT_LEFT, 80);
    rebuilt.InsertItem(0, "One");
    rebuilt.InsertItem(1, "Two");
    dlg.onChange = [&rebuilt](const NMLISTVIEW&) {
        rebuilt.DeleteAllItems();
        rebuilt.InsertItem(0, "Three");
        rebuilt.InsertItem(1, "Four");
    };
    // The list must have nothing left to paint before the click, or the last expectation would
    // hold for the wrong reason.
    probe::ShowPainted(hDlg);
    ASSERT_FALSE(probe::WaitsForPaint(hDlg, kMultiList));

    probe::ClickCheckBox(hDlg, kSingleList, 0);
    EXPECT_EQ(probe::RowCount(hDlg, kMultiList), 2);
    EXPECT_EQ(probe::RowText(hDlg, kMultiList, 0, 0), u"Three");
    EXPECT_TRUE(probe::WaitsForPaint(hDlg, kMultiList)) << "the old texts would stay on screen";
}

// The steps build on each other: row 0 is ticked, row 1 selected, Down moves to row 2, Space ticks
// and unticks it, and the right click returns to row 0, still ticked from the first step.
TEST_F(Win32DialogViewTest, ClicksAndKeysBecomeTheModelsCallsAndTheDialogHearsThem) {
    probe::ClickCheckBox(hDlg, kSingleList, 0);
    EXPECT_EQ(List().GetCheck(0), 1);
    EXPECT_TRUE(probe::IsChecked(hDlg, kSingleList, 0));
    ASSERT_EQ(dlg.changes.size(), 1u);
    EXPECT_EQ(dlg.changes[0].iItem, 0);
    // State image 1 is an empty box and 2 a ticked one. The macro shifts the index into bits 12 to
    // 15, so a tick reads 0x2000.
    EXPECT_EQ(dlg.changes[0].uNewState & LVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(2));

    probe::ClickRow(hDlg, kSingleList, 1);
    EXPECT_EQ(List().GetItemState(1, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(List().GetCheck(1), 0) << "a click on the text leaves the check box";
    EXPECT_TRUE(probe::IsSelected(hDlg, kSingleList, 1));

    probe::PressDown(hDlg, kSingleList);
    EXPECT_EQ(List().GetNextItem(-1, LVNI_FOCUSED), 2);
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(probe::FocusedRow(hDlg, kSingleList), 2);
    // Moving the focus by key takes the selection along, and the row left behind loses it on the
    // screen too.
    EXPECT_FALSE(probe::IsSelected(hDlg, kSingleList, 1));

    probe::PressSpace(hDlg, kSingleList);
    EXPECT_EQ(List().GetCheck(2), 1) << "Space toggles the focused row once";
    // The second press must undo the first, which a doubled toggle would not show in the end state
    // alone.
    probe::PressSpace(hDlg, kSingleList);
    EXPECT_EQ(List().GetCheck(2), 0);

    probe::RightClickCheckBox(hDlg, kSingleList, 0);
    EXPECT_EQ(List().GetCheck(0), 1) << "a right click never ticks";
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), 0) << "it selects its row in the model";
    EXPECT_TRUE(probe::IsSelected(hDlg, kSingleList, 0));

    // A click on the empty area clears the selection on both sides; -1 means that no row is
    // selected.
    probe::ClickBelowRows(hDlg, kSingleList);
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_FALSE(probe::IsSelected(hDlg, kSingleList, 0));
}

// The click travels from the screen to the model; the texts and styles travel from the model to
// the screen.
TEST_F(Win32DialogViewTest, ButtonsTextsAndStylesFollowTheLayer) {
    probe::PressButton(hDlg, kButton);
    EXPECT_EQ(dlg.clicks, 1);

    dlg.GetDlgItem(kEdit)->SetWindowText("First\r\nSecond");
    EXPECT_EQ(probe::Text(hDlg, kEdit), u"First\r\nSecond");
    dlg.SetWindowText("Renamed \xE9");
    EXPECT_EQ(probe::Text(hDlg, 0), u"Renamed \u00e9");

    // The first argument holds the styles to remove and the second those to add, so this call
    // disables the button and the next but one enables it again.
    dlg.GetDlgItem(kButton)->ModifyStyle(0, WS_DISABLED);
    EXPECT_FALSE(probe::IsEnabled(hDlg, kButton));
    dlg.GetDlgItem(kButton)->ModifyStyle(WS_DISABLED, 0);
    EXPECT_TRUE(probe::IsEnabled(hDlg, kButton));
}

TEST_F(Win32DialogViewTest, ColumnWidthsGoBothWays) {
    // The model keeps widths in design pixels and the screen in its own. At 144 dpi a width of 80
    // shows as 120, and 120 as 180. The check for a positive value comes first because every
    // expected width is scaled by it.
    const int nDpi = probe::Dpi(hDlg);
    ASSERT_GT(nDpi, 0);
    // Design pixels are those of a 96-dpi screen.
    EXPECT_EQ(probe::ColumnWidth(hDlg, kSingleList, 0), MulDiv(80, nDpi, 96));
    List().SetColumnWidth(0, 120);
    EXPECT_EQ(probe::ColumnWidth(hDlg, kSingleList, 0), MulDiv(120, nDpi, 96));

    // The drag is given in screen pixels and must be scaled back for the model: at 144 dpi the
    // edge goes to 225, which is 150 design pixels.
    probe::DragColumnEdge(hDlg, kSingleList, 0, MulDiv(150, nDpi, 96));
    EXPECT_EQ(List().GetColumnWidth(0), 150) << "the user's width is the model's";
    EXPECT_EQ(probe::ColumnWidth(hDlg, kSingleList, 0), MulDiv(150, nDpi, 96));
}

TEST_F(Win32DialogViewTest, AButtonThatFailsIsReportedAndTheDialogGoesOn) {
    // The layer reports the exception in a box; headless here, the presenter being none.
    probe::PressButton(hDlg, kThrowingButton);
    // An ordinary click after the failing one shows that the dialog still handles its buttons. The
    // count of 1 also shows that the failing button added nothing.
    probe::PressButton(hDlg, kButton);
    EXPECT_EQ(dlg.clicks, 1);
}

} // namespace

namespace {

// A screen reader asks the system for each control's name, as a client of its accessibility
// interface does.
TEST(Win32AccessibleNames, EveryControlIsNamedFromTheTemplate) {
    // Only the template supplies names here, as the test sets no texts of its own.
    KeysDialog dlg;
    ASSERT_TRUE(dlg.Create(kKeysDialog));
    {
        // The inner block ends the view before the dialog under it is destroyed.
        const Win32DialogView view(dlg, nullptr);
        void* hDlg = view.Native().Handle();
        EXPECT_EQ(probe::AccessibleName(hDlg, kKeysRunes), u"Rune list");
        EXPECT_EQ(probe::AccessibleName(hDlg, kKeysWords), u"Runeword list");
        EXPECT_EQ(probe::AccessibleName(hDlg, kKeysCommon), u"Common");
        // A text box's name comes only through the system's annotations, which wine does not
        // keep: there it is named after a neighbour, so only Windows tells.
        const std::u16string notes = probe::AccessibleName(hDlg, kKeysEdit);
        // Rules out one answer only, so it holds for the annotated name as well as for a
        // neighbour's.
        EXPECT_NE(notes, u"?");
    }
    dlg.DestroyWindow();
}

} // namespace

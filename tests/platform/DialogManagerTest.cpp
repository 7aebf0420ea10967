#include "DialogManager.h"

#include "TestDialog.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// The screen of a presenter as the rules see it: the focus, and every list showing ten rows a
// page (in list mode columns of ten, two of them shown) from the top.
class FakeHost : public DialogHost {
public:
    [[nodiscard]] CWnd* FocusedControl() const override { return pFocus; }
    // Only records the control, so a test sees where the manager wanted the focus without any
    // window system.
    void FocusControl(CWnd& control) override { pFocus = &control; }
    // The same geometry is returned for either list. Nothing here scrolls as the focused row
    // moves, so the top row stays where a test puts it.
    [[nodiscard]] ListGeometry ViewOf(const CListCtrl&) const override {
        ListGeometry view;
        view.nRowsPerPage = 10;
        view.nTopRow = nTopRow;
        view.nColumnsPerPage = 2;
        return view;
    }
    // The width depends on the column index, 30 for column 0 and 31 for column 1, so a test can
    // tell that each column was measured for itself.
    [[nodiscard]] int FittedColumnWidth(const CListCtrl&, int nColumn) const override {
        return 30 + nColumn;
    }

    // Points at a control of the dialog and is not owned; null means that nothing has the focus.
    CWnd* pFocus = nullptr;
    int nTopRow = 0;
};

class DialogRules : public ::testing::Test {
protected:
    // A failed Create ends the setup here, and GoogleTest then skips the test body. The focus is
    // given last, once both lists have their rows.
    void SetUp() override {
        ASSERT_TRUE(dlg.Create(kKeysDialog));
        CListCtrl& runes = dlg.List(kKeysRunes);
        runes.SetExtendedStyle(LVS_EX_CHECKBOXES);
        runes.InsertColumn(0, "Rune", LVCFMT_LEFT, 40);
        // In columns of ten, 33 rows make three full columns and a short one holding rows 30 to
        // 32, which lets paging be checked against the last row.
        for (int i = 0; i < 33; ++i)
            runes.InsertItem(i, ("R" + std::to_string(100 + i)).c_str());
        CListCtrl& words = dlg.List(kKeysWords);
        words.InsertColumn(0, "Name", LVCFMT_LEFT, 60);
        words.InsertColumn(1, "Runes", LVCFMT_LEFT, 60);
        // The last two names begin with UTF-8 capital and small e acute, so type-ahead must decode
        // and fold letters rather than compare bytes. They are rows 5 and 6; rows from 7 on are W7
        // to W39.
        const char* names[] = {"Alm", "Azh", "Brai", "brim", "Dern", "\xC3\x89l", "\xC3\xA9m"};
        for (int i = 0; i < 40; ++i)
            words.InsertItem(i, i < 7 ? names[i] : ("W" + std::to_string(i)).c_str());
        manager.GiveInitialFocus();
    }

    [[nodiscard]] int FocusID() const { return host.pFocus ? host.pFocus->GetDlgCtrlID() : 0; }
    // Gives -1 while the list has no focused row, which is the state after setup.
    [[nodiscard]] int Focused(int nList) { return dlg.List(nList).GetNextItem(-1, LVNI_FOCUSED); }
    // Sets the focus behind the manager's back, so a test can start from a control without sending
    // any key.
    void FocusOn(int nID) { host.pFocus = dlg.GetDlgItem(nID); }

    // The manager is built from the dialog and the host, so it is declared after them: members are
    // constructed in this order and destroyed in reverse.
    KeysDialog dlg;
    FakeHost host;
    DialogManager manager{dlg, host};
};

DialogKey Key(UINT nKey, bool bShift = false, bool bCtrl = false, bool bAlt = false) {
    DialogKey key;
    key.nKey = nKey;
    key.bShift = bShift;
    key.bCtrl = bCtrl;
    key.bAlt = bAlt;
    return key;
}

// A chord is described by its character alone; the key code keeps its default, as it does for
// typed letters.
DialogKey Alt(char32_t ch) {
    DialogKey key;
    key.bAlt = true;
    key.ch = ch;
    return key;
}

// The time is passed in rather than read from a clock, so type-ahead timing is repeatable.
DialogKey Typed(char32_t ch, double timeMs = 0) {
    DialogKey key;
    key.ch = ch;
    key.timeMs = timeMs;
    return key;
}

// One row of the table: the focus before, the key, whether the manager should report it as taken,
// the focus after, and the commands heard in order.
struct KeyStep {
    const char* name;
    int nFocusBefore;
    DialogKey key;
    bool bTaken;
    int nFocusAfter;
    std::vector<int> heard;
};

// GoogleTest finds this by argument type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const KeyStep& value, std::ostream* pOut) {
    *pOut << value.name;
}

// Adds only the parameter interface, because DialogRules already derives from Test and
// TestWithParam would bring in that base a second time.
class DialogKeys : public DialogRules, public ::testing::WithParamInterface<KeyStep> {};

TEST_P(DialogKeys, MoveTheFocusAndPressAsTheDialogManagerDoes) {
    const KeyStep& step = GetParam();
    FocusOn(step.nFocusBefore);
    EXPECT_EQ(manager.OnKey(step.key), step.bTaken);
    EXPECT_EQ(FocusID(), step.nFocusAfter);
    EXPECT_EQ(dlg.commands, step.heard);
}

const std::vector<int> kNone;

// Focus and commands are checked apart, since a key may change one without the other. The letter
// A, shared by two buttons, goes from the runes list to kKeysAll, then to kKeysApply, then back to
// kKeysAll, and presses neither. Enter in the words list presses IDOK while the focus stays in the
// list.
INSTANTIATE_TEST_SUITE_P(
    Steps, DialogKeys,
    ::testing::Values(
        KeyStep{"TabPassesTheLabelBy", kKeysRunes, Key(VK_TAB), true, kKeysWords, kNone},
        KeyStep{"ShiftTabGoesBack", kKeysAll, Key(VK_TAB, true), true, kKeysWords, kNone},
        KeyStep{"TabPassesDisabledAndHiddenControlsBy", kKeysCommon, Key(VK_TAB), true, kKeysEdit,
                kNone},
        KeyStep{"TabSkipsAButtonWithoutATabStop", kKeysEdit, Key(VK_TAB), true, IDOK, kNone},
        KeyStep{"TabGoesRoundTheEnd", IDOK, Key(VK_TAB), true, kKeysRunes, kNone},
        KeyStep{"ShiftTabGoesRoundTheStart", kKeysRunes, Key(VK_TAB, true), true, IDOK, kNone},
        KeyStep{"CtrlTabIsNotTheDialogs", kKeysRunes, Key(VK_TAB, false, true), false, kKeysRunes,
                kNone},
        KeyStep{"ASharedLetterOnlyMovesTheFocus", kKeysRunes, Alt(U'a'), true, kKeysAll, kNone},
        KeyStep{"ASharedLetterMovesOnToTheNext", kKeysAll, Alt(U'a'), true, kKeysApply, kNone},
        KeyStep{"ASharedLetterGoesRound", kKeysApply, Alt(U'A'), true, kKeysAll, kNone},
        KeyStep{"AUniqueLetterFocusesAndPresses",
                kKeysRunes,
                Alt(U'c'),
                true,
                kKeysCommon,
                {kKeysCommon}},
        KeyStep{"ALetterOfAButtonWithoutATabStopStillPresses",
                kKeysRunes,
                Alt(U'q'),
                true,
                kKeysNoStop,
                {kKeysNoStop}},
        KeyStep{"ADisabledButtonsLetterDoesNothing", kKeysRunes, Alt(U'd'), false, kKeysRunes,
                kNone},
        KeyStep{"AHiddenButtonsLetterDoesNothing", kKeysRunes, Alt(U'h'), false, kKeysRunes, kNone},
        KeyStep{"ALabelsLetterFocusesTheControlAfterIt", kKeysAll, Alt(U'r'), true, kKeysRunes,
                kNone},
        KeyStep{"APlainLetterOnAButtonIsItsMnemonic",
                kKeysAll,
                Typed(U'c'),
                true,
                kKeysCommon,
                {kKeysCommon}},
        KeyStep{"APlainLetterInATextBoxIsTheBoxs", kKeysEdit, Typed(U'c'), false, kKeysEdit, kNone},
        KeyStep{"EnterPressesTheFocusedButton",
                kKeysApply,
                Key(VK_RETURN),
                true,
                kKeysApply,
                {kKeysApply}},
        KeyStep{"EnterElsewherePressesTheDefaultButton",
                kKeysWords,
                Key(VK_RETURN),
                true,
                kKeysWords,
                {IDOK}},
        KeyStep{"SpacePressesTheFocusedButton",
                kKeysCommon,
                Key(VK_SPACE),
                true,
                kKeysCommon,
                {kKeysCommon}},
        KeyStep{"EscapeIsCancel", kKeysEdit, Key(VK_ESCAPE), true, kKeysEdit, {IDCANCEL}},
        KeyStep{"F1IsHelp", kKeysRunes, Key(VK_F1), true, kKeysRunes, {static_cast<int>(ID_HELP)}},
        KeyStep{"ShiftF1IsNotHelp", kKeysRunes, Key(VK_F1, true), false, kKeysRunes, kNone},
        KeyStep{"AltF4ClosesAsCancel",
                kKeysAll,
                Key(VK_F4, false, false, true),
                true,
                kKeysAll,
                {IDCANCEL}},
        KeyStep{"F4AloneIsNothing", kKeysAll, Key(VK_F4), false, kKeysAll, kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogRules, TheInitialFocusIsTheFirstTabStop) {
    EXPECT_EQ(FocusID(), kKeysRunes);
}

TEST_F(DialogRules, AListTakesItsKeys) {
    FocusOn(kKeysWords);
    EXPECT_TRUE(manager.OnKey(Key(VK_DOWN)));
    EXPECT_EQ(Focused(kKeysWords), 0);
    EXPECT_TRUE(manager.OnKey(Key(VK_NEXT)));
    EXPECT_EQ(Focused(kKeysWords), 9);
    EXPECT_EQ(dlg.List(kKeysWords).GetNextItem(-1, LVNI_SELECTED), 9);
    // The top row is still 0, so row 9 is the last one of the page in view. Page Down from there
    // moves a page less one row, 9 + 9 = 18.
    host.nTopRow = 0;
    EXPECT_TRUE(manager.OnKey(Key(VK_NEXT)));
    EXPECT_EQ(Focused(kKeysWords), 18);
    // Left and Right scroll a report list, which the rules leave to it.
    EXPECT_FALSE(manager.OnKey(Key(VK_RIGHT)));
    EXPECT_EQ(Focused(kKeysWords), 18);
    // Type-ahead: one case for the decoded letters.
    EXPECT_TRUE(manager.OnKey(Typed(U'\u00E9', 0)));
    // The search started at row 18 and went round the end to reach row 5.
    EXPECT_EQ(Focused(kKeysWords), 5);
    // The same letter in the other case, 100 ms later, steps on to the next match instead of
    // looking for a name that starts with both letters.
    EXPECT_TRUE(manager.OnKey(Typed(U'\u00C9', 100)));
    EXPECT_EQ(Focused(kKeysWords), 6);
    // Ctrl with the keypad's plus fits every column; other Ctrl chords are not the list's.
    EXPECT_TRUE(manager.OnKey(Key(VK_ADD, false, true)));
    EXPECT_EQ(dlg.List(kKeysWords).GetColumnWidth(0), 30);
    EXPECT_EQ(dlg.List(kKeysWords).GetColumnWidth(1), 31);
    EXPECT_FALSE(manager.OnKey(Key(VK_DOWN, false, true)));

    FocusOn(kKeysRunes);
    EXPECT_TRUE(manager.OnKey(Key(VK_RIGHT)));
    EXPECT_EQ(Focused(kKeysRunes), 0) << "with no focused row, a step from before the first";
    // In list mode Right moves one column, which is ten rows here: 0 to 10.
    EXPECT_TRUE(manager.OnKey(Key(VK_RIGHT)));
    EXPECT_EQ(Focused(kKeysRunes), 10);
    EXPECT_TRUE(manager.OnKey(Key(VK_SPACE)));
    EXPECT_EQ(dlg.List(kKeysRunes).GetCheck(10), TRUE);
    // A page is two columns of ten rows, so the focus goes from 10 to 30.
    EXPECT_TRUE(manager.OnKey(Key(VK_NEXT)));
    EXPECT_EQ(Focused(kKeysRunes), 30);
    // A list that cannot scroll has every column on its page.
    dlg.List(kKeysRunes).ModifyStyle(0, LVS_NOSCROLL);
    EXPECT_TRUE(manager.OnKey(Key(VK_HOME)));
    // With every column on the page, one step from row 0 stops at the last row, 32; a two-column
    // page would have stopped at 20.
    EXPECT_TRUE(manager.OnKey(Key(VK_NEXT)));
    EXPECT_EQ(Focused(kKeysRunes), 32);
    // Keys taken by a list, Space included, press no button.
    EXPECT_TRUE(dlg.commands.empty());
}

TEST_F(DialogRules, APressOnAListIsHitTestedByThePresenterAndActedOnHere) {
    CListCtrl& runes = dlg.List(kKeysRunes);
    // Starts on a button, so that the focus arriving at the list is the work of the press.
    FocusOn(kKeysAll);
    manager.OnRowPress(runes, 4, RowPress::CheckBox);
    EXPECT_EQ(FocusID(), kKeysRunes);
    EXPECT_EQ(runes.GetCheck(4), TRUE);
    EXPECT_EQ(Focused(kKeysRunes), -1) << "a tick moves no row";
    manager.OnRowPress(runes, 4, RowPress::CheckBox);
    EXPECT_EQ(runes.GetCheck(4), FALSE);
    manager.OnRowPress(runes, 7, RowPress::Row);
    EXPECT_EQ(Focused(kKeysRunes), 7);
    EXPECT_EQ(runes.GetNextItem(-1, LVNI_SELECTED), 7);
    manager.OnRowPress(runes, 9, RowPress::RightButton);
    EXPECT_EQ(Focused(kKeysRunes), 9);
    EXPECT_EQ(runes.GetCheck(9), FALSE) << "the right button ticks nothing";
    manager.OnRowPress(runes, -1, RowPress::RightButton);
    EXPECT_EQ(runes.GetNextItem(-1, LVNI_SELECTED), -1) << "beside the rows the selection goes";
    EXPECT_EQ(Focused(kKeysRunes), 9) << "and the focused row stays";
}

TEST_F(DialogRules, AClickOnAButtonFocusesAndPressesIt) {
    manager.OnButtonClick(*dlg.GetDlgItem(kKeysApply));
    EXPECT_EQ(FocusID(), kKeysApply);
    EXPECT_EQ(dlg.commands, std::vector<int>{kKeysApply});
    // The disabled button must add no command either; the exact list compared after the close
    // shows that.
    manager.OnButtonClick(*dlg.GetDlgItem(kKeysDisabled));
    EXPECT_EQ(FocusID(), kKeysApply);
    manager.OnClose();
    EXPECT_EQ(dlg.commands, (std::vector<int>{kKeysApply, IDCANCEL}));
}

} // namespace

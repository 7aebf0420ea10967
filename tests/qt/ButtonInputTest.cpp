/*
 * Presses the dialog's buttons by mouse, by Alt with a letter and by a plain letter, and checks
 * which commands arrive and where the focus ends. CommandsHeard listens on the dialog and notes
 * the ID of each click; two parameterised fixtures build on it, one run for each button and one
 * for letters typed into different controls. The remaining tests look at the outcome in the views
 * instead. Open has to precede any input, as it makes the window and, in CommandsHeard, starts the
 * listening.
 */
#include "QtDialogFixture.h"

#include <ostream>

namespace {

using namespace testing_support;

struct ShortcutButton {
    const char* name;
    int nID;
    Qt::Key mnemonic;
};

// Named cases print as their names.
void PrintTo(const ShortcutButton& value, std::ostream* pOut) {
    *pOut << value.name;
}

// No two buttons share a letter, and none takes the X of "E&xit", so a letter names one button. It
// need not be the first of a word: Missile Weapons answers to P.
const ShortcutButton kShortcutButtons[] = {
    {"AllRunes", IDC_ALL_RUNES, Qt::Key_A},
    {"NoRunes", IDC_NO_RUNES, Qt::Key_N},
    {"Common", IDC_COMMON, Qt::Key_C},
    {"SemiRare", IDC_SEMI_RARE, Qt::Key_S},
    {"ExtremelyRare", IDC_EXTREMELY_RARE, Qt::Key_E},
    {"AllItems", IDC_ALL_ITEMS, Qt::Key_I},
    {"NoItems", IDC_NO_ITEMS, Qt::Key_O},
    {"AllWeapons", IDC_ALL_WEAPONS, Qt::Key_W},
    {"MeleeWeapons", IDC_MELEE_WEAPONS, Qt::Key_M},
    {"MissileWeapons", IDC_MISSILE_WEAPONS, Qt::Key_P},
    {"AllDefence", IDC_ALL_DEFENCE, Qt::Key_D},
};

// Every press of a button reaches the dialog as WM_COMMAND with BN_CLICKED, once.
class CommandsHeard : public QtDialogFixture {
protected:
    // Takes the place of the fixture's Open for the tests built on this class. The spy is set once
    // the window is open, so commands sent during the opening are not noted.
    void Open() {
        QtDialogFixture::Open();
        dlg.SetMessageSpy([this](const CMessage& msg) {
            if (msg.message == WM_COMMAND && HIWORD(msg.wParam) == BN_CLICKED)
                commands.push_back(static_cast<int>(LOWORD(msg.wParam)));
        });
    }

    // Kept in order and with repeats, so equality with a list of one ID also proves that the press
    // was heard just once.
    std::vector<int> commands;
};

// The parameter comes through WithParamInterface because the fixture is already a test class;
// TestWithParam would bring in a second Test base.
class ShortcutButtons : public CommandsHeard,
                        public ::testing::WithParamInterface<ShortcutButton> {};

TEST_P(ShortcutButtons, ArePressedByTheMouse) {
    Open();
    QTest::mouseClick(&Button(GetParam().nID), Qt::LeftButton);
    EXPECT_EQ(commands, std::vector<int>{GetParam().nID});
}

TEST_P(ShortcutButtons, ArePressedByTheirMnemonicAndTakeTheFocus) {
    Open();
    Key(GetParam().mnemonic, Qt::AltModifier);
    EXPECT_EQ(commands, std::vector<int>{GetParam().nID});
    EXPECT_EQ(QApplication::focusWidget(), &Button(GetParam().nID));
}

TEST_P(ShortcutButtons, ArePressedByTheirPlainLetterWhileAButtonHasTheFocus) {
    Open();
    // Exit is not in the table, so the focus found on the tested button afterwards must have moved
    // there.
    Button(IDOK).setFocus(Qt::TabFocusReason);
    Key(GetParam().mnemonic);
    EXPECT_EQ(commands, std::vector<int>{GetParam().nID});
    EXPECT_EQ(QApplication::focusWidget(), &Button(GetParam().nID));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ShortcutButtons, ::testing::ValuesIn(kShortcutButtons),
                         [](const auto& info) { return std::string(info.param.name); });

// The same letter can press a button or do nothing: C presses Common while Exit has the focus, but
// not while the rune list has it.
struct PlainLetter {
    const char* name;
    int nFocusID;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The button the letter presses, or 0.
    int nPressedID;
};

void PrintTo(const PlainLetter& value, std::ostream* pOut) {
    *pOut << value.name;
}

// A letter without Alt is a mnemonic only where the focused control has no use for letters.
const PlainLetter kPlainLetters[] = {
    {"OnAButton", IDOK, Qt::Key_C, Qt::NoModifier, IDC_COMMON},
    {"OnTheButtonItNames", IDC_SEMI_RARE, Qt::Key_S, Qt::NoModifier, IDC_SEMI_RARE},
    {"ShiftedOnAButton", IDC_ALL_RUNES, Qt::Key_M, Qt::ShiftModifier, IDC_MELEE_WEAPONS},
    {"ThatIsNoMnemonicOnAButton", IDC_COMMON, Qt::Key_Z, Qt::NoModifier, 0},
    {"WithCtrlOnAButton", IDC_COMMON, Qt::Key_N, Qt::ControlModifier, 0},
    {"InTheRuneList", IDC_RUNE_LIST, Qt::Key_C, Qt::NoModifier, 0},
    {"InTheItemList", IDC_ITEM_LIST, Qt::Key_D, Qt::NoModifier, 0},
    {"InTheRunewordList", IDC_RUNEWORD_LIST, Qt::Key_A, Qt::NoModifier, 0},
    {"InTheTextBox", IDC_DESCRIPTION, Qt::Key_N, Qt::NoModifier, 0},
};

class PlainLetters : public CommandsHeard, public ::testing::WithParamInterface<PlainLetter> {};

TEST_P(PlainLetters, PressTheirButtonOnlyWhileAButtonHasTheFocus) {
    Open();
    QWidget* pFocus = Widget(GetParam().nFocusID);
    pFocus->setFocus(Qt::TabFocusReason);
    Key(GetParam().key, GetParam().modifiers);
    // A 0 has to become an empty list, since a list holding 0 would mean that a command with ID 0
    // was heard.
    EXPECT_EQ(commands,
              GetParam().nPressedID ? std::vector<int>{GetParam().nPressedID} : std::vector<int>{});
    // A pressed button takes the focus; otherwise it stays.
    EXPECT_EQ(QApplication::focusWidget(),
              GetParam().nPressedID ? Widget(GetParam().nPressedID) : pFocus);
}

INSTANTIATE_TEST_SUITE_P(Letters, PlainLetters, ::testing::ValuesIn(kPlainLetters),
                         [](const auto& info) { return std::string(info.param.name); });

class ButtonInput : public QtDialogFixture {};

TEST_F(ButtonInput, APlainLetterInTheRuneListStillSearchesItsRows) {
    Open();
    RuneView().setFocus(Qt::TabFocusReason);
    // On a button this letter would press Common; here it goes to the list's search and moves the
    // focused row to "Cuth".
    Key(Qt::Key_C);
    EXPECT_EQ(Runes().GetItemText(Runes().GetNextItem(-1, LVNI_FOCUSED), 0), "Cuth");
}

TEST_F(ButtonInput, AShortcutButtonChecksTheViewsBoxesWithOneRebuild) {
    Open();
    // The item types are checked first so that checking the runes has runewords to list. The spy
    // is set after this click, so the rebuild it causes is not counted.
    QTest::mouseClick(&Button(IDC_ALL_ITEMS), Qt::LeftButton);
    int rebuilds = 0;
    // An empty text sent to the description marks a rebuild. Checking 33 runes has to give one
    // such message, not one for each box. Here lParam points to a CString, not to plain
    // characters.
    dlg.GetDlgItem(IDC_DESCRIPTION)->SetMessageSpy([&](const CMessage& msg) {
        if (msg.message == WM_SETTEXT && reinterpret_cast<const CString*>(msg.lParam)->IsEmpty())
            ++rebuilds;
    });
    Key(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(rebuilds, 1);
    for (int row = 0; row < 33; ++row)
        EXPECT_EQ(RuneView().model()->index(row, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked)
            << row;
    EXPECT_EQ(ShownRunewords(), Listed());
    // Without a lower bound the comparison above would also pass with both lists empty.
    EXPECT_GT(Listed().size(), 100u);
}

TEST_F(ButtonInput, ButtonsShowTheirCaptionsWithMnemonicsAndExitIsTheDefault) {
    Open();
    // The widget's text keeps the "&", from which Qt takes the mnemonic.
    EXPECT_EQ(Button(IDC_MISSILE_WEAPONS).text(), QStringLiteral("Missile Wea&pons"));
    EXPECT_EQ(Button(IDOK).text(), QStringLiteral("E&xit"));
    EXPECT_TRUE(Button(IDOK).isDefault());
    EXPECT_FALSE(Button(IDC_COMMON).isDefault());
}

} // namespace

/*
 * Plays mouse and keyboard input on the dialog's lists and checks that control, view and dialog
 * agree afterwards. Ticking runes and item types fills the runeword list, and selecting a runeword
 * fills the description box. Several tests put a spy on the dialog's messages just before the
 * input of interest, so that they can check how many notifications it caused as well as the final
 * state. The last test goes the other way, changing the control by program and reading the view.
 */
#include "QtDialogFixture.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <ostream>

namespace {

using namespace testing_support;

// In the sample data Hov is rune 5 and Wen rune 8; Umbral Pact takes Hov in any weapon,
// Kite String Wen in a melee weapon, and a Dirk is a melee weapon.
constexpr int kHov = 5;
// Both numbers serve directly as zero-based rows of the rune list.
constexpr int kWen = 8;

class ListInput : public QtDialogFixture {};

TEST_F(ListInput, ClickingCheckBoxesListsTheRunewordsThatCanBeMade) {
    Open();
    ClickCheckBox(RuneView(), kHov);
    EXPECT_EQ(Runes().GetCheck(kHov), 1);
    EXPECT_TRUE(Listed().empty()) << "no item type is checked yet";

    ClickCheckBox(ItemView(), ItemRow("Dirk"));
    EXPECT_EQ(Items().GetCheck(ItemRow("Dirk")), 1);
    EXPECT_EQ(Listed(), std::vector<std::string>{"Umbral Pact"});

    ClickCheckBox(RuneView(), kWen);
    const std::vector<std::string> both{"Umbral Pact", "Kite String"};
    EXPECT_EQ(Listed(), both);
    EXPECT_EQ(ShownRunewords(), both) << "the view holds the rows the control holds";

    // A second click on the same box takes the tick away, and the runeword that needs this rune
    // has to leave the list while the other stays.
    ClickCheckBox(RuneView(), kHov);
    EXPECT_EQ(Runes().GetCheck(kHov), 0);
    EXPECT_EQ(Listed(), std::vector<std::string>{"Kite String"});
    EXPECT_EQ(RuneView().model()->index(kHov, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(RuneView().model()->index(kWen, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

TEST_F(ListInput, ACheckBoxClickChangesOnlyTheCheckState) {
    Open();
    std::vector<UINT> changes;
    dlg.SetMessageSpy([&](const CMessage& msg) {
        // The cast alone reads nothing. The fields are used only after the message is known to be
        // WM_NOTIFY, since lParam means something else in other messages.
        const auto* pNM = reinterpret_cast<const NMLISTVIEW*>(msg.lParam);
        if (msg.message == WM_NOTIFY && pNM->hdr.idFrom == IDC_RUNE_LIST)
            changes.push_back(pNM->uOldState ^ pNM->uNewState);
    });
    ClickCheckBox(RuneView(), kHov);
    // State image 1 is the empty box and 2 the ticked one, held in bits 12 to 15. Old XOR new
    // state is therefore 0x1000 ^ 0x2000 = 0x3000, with no selection or focus bit in it. The
    // one-element vector also demands that there was just one notification.
    EXPECT_EQ(changes, std::vector<UINT>{LVIS_STATEIMAGEMASK &
                                         (INDEXTOSTATEIMAGEMASK(1) ^ INDEXTOSTATEIMAGEMASK(2))});
    EXPECT_EQ(Runes().GetItemState(kHov, LVIS_SELECTED | LVIS_FOCUSED), 0u);
}

TEST_F(ListInput, ClickingARowGivesItTheSelectionAndTheFocusInOneChange) {
    Open();
    std::vector<std::pair<int, UINT>> changes;
    dlg.SetMessageSpy([&](const CMessage& msg) {
        const auto* pNM = reinterpret_cast<const NMLISTVIEW*>(msg.lParam);
        if (msg.message == WM_NOTIFY && pNM->hdr.idFrom == IDC_RUNE_LIST)
            changes.emplace_back(pNM->iItem, pNM->uNewState & (LVIS_SELECTED | LVIS_FOCUSED));
    });
    ClickRowText(RuneView(), 3);
    // Selection and focus sent as two notifications would give two entries here and fail, even
    // though the final state would be the same.
    EXPECT_EQ(changes, (std::vector<std::pair<int, UINT>>{{3, LVIS_SELECTED | LVIS_FOCUSED}}));
    EXPECT_EQ(Runes().GetCheck(3), 0);
    EXPECT_TRUE(RuneView().selectionModel()->isSelected(RuneView().model()->index(3, 0)));
    EXPECT_EQ(RuneView().currentIndex().row(), 3);
    EXPECT_EQ(QApplication::focusWidget(), &RuneView());
}

TEST_F(ListInput, SpaceTogglesTheFocusedRowsCheckBox) {
    Open();
    // The click on the text gives the row the focus without ticking it, so the first Space starts
    // from an empty box.
    ClickRowText(ItemView(), ItemRow("Dirk"));
    Key(Qt::Key_Space);
    EXPECT_EQ(Items().GetCheck(ItemRow("Dirk")), 1);
    Key(Qt::Key_Space);
    EXPECT_EQ(Items().GetCheck(ItemRow("Dirk")), 0);
}

// One key press in the rune list: the row clicked first, the key, and the row that should then
// hold both selection and focus.
struct Navigation {
    // Also becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    int nStartRow;
    Qt::Key key;
    // For example, Right from row 4 gives 4 + 11 = 15 and Left from 15 gives 4 again. Up from row
    // 0 stays at 0 instead of wrapping round.
    int nExpectedRow;
};

// Named cases print as their names.
void PrintTo(const Navigation& value, std::ostream* pOut) {
    *pOut << value.name;
}

class ListNavigationKeys : public QtDialogFixture,
                           public ::testing::WithParamInterface<Navigation> {};

TEST_P(ListNavigationKeys, MoveTheSelectionAndTheFocusInTheRuneList) {
    Open();
    const Navigation& step = GetParam();
    ClickRowText(RuneView(), step.nStartRow);
    Key(step.key);
    // A search from -1 starts at the top of the list. The third call goes on from the row found
    // and has to give -1, which rules out a second selected row further down.
    EXPECT_EQ(Runes().GetNextItem(-1, LVNI_FOCUSED), step.nExpectedRow);
    EXPECT_EQ(Runes().GetNextItem(-1, LVNI_SELECTED), step.nExpectedRow);
    EXPECT_EQ(Runes().GetNextItem(step.nExpectedRow, LVNI_SELECTED), -1) << "one row selected";
    EXPECT_EQ(RuneView().currentIndex().row(), step.nExpectedRow);
}

// Rows flow into columns of 11, so Left and Right step a rarity band.
INSTANTIATE_TEST_SUITE_P(Keys, ListNavigationKeys,
                         ::testing::Values(Navigation{"DownStepsOneRow", 4, Qt::Key_Down, 5},
                                           Navigation{"UpStepsOneRow", 4, Qt::Key_Up, 3},
                                           Navigation{"UpStopsAtTheTop", 0, Qt::Key_Up, 0},
                                           Navigation{"RightStepsAColumn", 4, Qt::Key_Right, 15},
                                           Navigation{"LeftStepsAColumn", 15, Qt::Key_Left, 4},
                                           Navigation{"EndGoesToTheLast", 4, Qt::Key_End, 32},
                                           Navigation{"HomeGoesToTheFirst", 20, Qt::Key_Home, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListInput, TypingARunesFirstLettersMovesToIt) {
    Open();
    ClickRowText(RuneView(), 0);
    // The two letters come in quick succession and count as one prefix, "na", rather than as two
    // separate searches.
    QTest::keyClicks(&RuneView(), "na");
    EXPECT_EQ(Runes().GetItemText(Runes().GetNextItem(-1, LVNI_FOCUSED), 0), "Naev");
    EXPECT_EQ(Runes().GetItemText(Runes().GetNextItem(-1, LVNI_SELECTED), 0), "Naev");
}

TEST_F(ListInput, SelectingARunewordShowsItsDescriptionCentredLineByLine) {
    Open();
    ClickCheckBox(RuneView(), kHov);
    ClickCheckBox(RuneView(), kWen);
    ClickCheckBox(ItemView(), ItemRow("Dirk"));
    // With both runes and a Dirk ticked the list holds Umbral Pact in row 0 and Kite String in row
    // 1.
    ClickRowText(WordView(), 1);

    EXPECT_EQ(Words().GetNextItem(-1, LVNI_SELECTED), 1);
    RunewordInfo info;
    dlg.GetData()->GetRuneword(dlg.GetData()->FindRuneword("Kite String"), &info);
    EXPECT_EQ(Description(), info.strDescription.str());
    ASSERT_NE(info.strDescription.Find("\r\n"), -1) << "the sample's description has two lines";

    QTextDocument& document = *DescriptionBox().document();
    EXPECT_EQ(document.blockCount(), 2) << "CR LF is a line break";
    // QTextDocument joins its blocks with a single line feed, so the CR LF pairs of the stored
    // text are turned into that form before the two are compared.
    EXPECT_EQ(document.toPlainText().toStdString(),
              QString::fromStdString(std::string(info.strDescription.str()))
                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                  .toStdString());
    // Each line stands in the middle of the box.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLine line = block.layout()->lineAt(0);
        // The x position where the first character is drawn, in the same coordinates as the line's
        // own rectangle.
        const double textStart = line.cursorToX(0);
        EXPECT_NEAR(textStart + line.naturalTextWidth() / 2, line.x() + line.width() / 2, 2.0)
            << block.text().toStdString();
        // A text that nearly fills its line would pass the check above even when aligned left, so
        // there must also be a clear gap before it.
        EXPECT_GT(textStart, line.x() + 10.0) << block.text().toStdString();
    }
}

TEST_F(ListInput, ArrowKeysInTheRunewordListShowEachRowsDescription) {
    Open();
    ClickCheckBox(RuneView(), kHov);
    ClickCheckBox(RuneView(), kWen);
    ClickCheckBox(ItemView(), ItemRow("Dirk"));
    ClickRowText(WordView(), 0);
    // Kept as a copy, so that going down and up again can be shown to bring back the very same
    // text.
    const std::string first = Description();
    Key(Qt::Key_Down);
    EXPECT_EQ(Words().GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_NE(Description(), first);
    EXPECT_FALSE(Description().empty());
    Key(Qt::Key_Up);
    EXPECT_EQ(Description(), first);
}

TEST_F(ListInput, ClickingEmptySpaceTakesTheSelectionAndKeepsTheDescription) {
    Open();
    ClickCheckBox(RuneView(), kHov);
    ClickCheckBox(ItemView(), ItemRow("Dirk"));
    ClickRowText(WordView(), 0);
    const std::string shown = Description();
    // With an empty description the final comparison would prove nothing, so the test stops here
    // in that case.
    ASSERT_FALSE(shown.empty());

    std::vector<int> rows;
    dlg.SetMessageSpy([&](const CMessage& msg) {
        const auto* pNM = reinterpret_cast<const NMLISTVIEW*>(msg.lParam);
        if (msg.message == WM_NOTIFY && pNM->hdr.idFrom == IDC_RUNEWORD_LIST)
            rows.push_back(pNM->iItem);
    });
    // One runeword is listed, so a point 5 pixels above the bottom of the viewport lies below the
    // rows.
    const QPoint belowTheRows(20, WordView().viewport()->height() - 5);
    QTest::mouseClick(WordView().viewport(), Qt::LeftButton, {}, belowTheRows);
    EXPECT_EQ(rows, std::vector<int>{0}) << "the notification names the row that lost it";
    EXPECT_EQ(Words().GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_FALSE(WordView().selectionModel()->hasSelection());
    EXPECT_EQ(Description(), shown);
}

// The right button selects a row and ticks nothing, on its box too; beside the rows it takes
// the selection away. Ctrl with the keypad's plus fits every column of the runeword list.
TEST_F(ListInput, TheRightButtonSelectsAndCtrlKeypadPlusFitsTheColumns) {
    Open();
    QTest::mouseClick(RuneView().viewport(), Qt::RightButton, {},
                      RuneView().checkBoxRect(kHov).center());
    EXPECT_EQ(Runes().GetNextItem(-1, LVNI_SELECTED), kHov);
    EXPECT_EQ(Runes().GetCheck(kHov), FALSE);
    QTest::mouseClick(
        RuneView().viewport(), Qt::RightButton, {},
        QPoint(RuneView().viewport()->width() - 2, RuneView().viewport()->height() - 2));
    EXPECT_EQ(Runes().GetNextItem(-1, LVNI_SELECTED), -1);
    // Selection and focus are separate states of a row: the click beside the rows clears the first
    // and leaves the second.
    EXPECT_EQ(Runes().GetNextItem(-1, LVNI_FOCUSED), kHov) << "the focused row stays";

    ClickCheckBox(RuneView(), kHov);
    ClickCheckBox(ItemView(), ItemRow("Dirk"));
    ASSERT_GT(Words().GetItemCount(), 0);
    // The columns are squeezed to 4 pixels first, so a width above 20 afterwards can only come
    // from the key.
    for (int column = 0; column < Words().GetColumnCount(); ++column)
        Words().SetColumnWidth(column, 4);
    // Key sends to the widget that has the focus, and the last click went to the item list.
    // Without this line the key would miss the runeword list.
    WordView().setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    for (int column = 0; column < Words().GetColumnCount(); ++column)
        EXPECT_GT(Words().GetColumnWidth(column), 20) << "column " << column;
}

TEST_F(ListInput, TheViewsSelectionFollowsTheProgramsOwnCalls) {
    Open();
    Runes().SetItemState(7, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_TRUE(RuneView().selectionModel()->isSelected(RuneView().model()->index(7, 0)));
    EXPECT_EQ(RuneView().currentIndex().row(), 7);
    // Nothing clears row 7 explicitly. Selecting row 9 has to do it, in the view as well, because
    // the list holds one selected row at a time.
    Runes().SetItemState(9, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_FALSE(RuneView().selectionModel()->isSelected(RuneView().model()->index(7, 0)));
    EXPECT_EQ(RuneView().currentIndex().row(), 9);
    Runes().SetCheck(12);
    EXPECT_EQ(RuneView().model()->index(12, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

} // namespace

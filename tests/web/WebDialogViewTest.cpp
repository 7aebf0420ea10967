// The web presenter's dialog on a page that records what it was given: the layout and names
// from the template, and each user's action turned into the layer's own calls.

#include "WebDialogView.h"
#include "DialogFixture.h"
#include "RecordingSurface.h"
#include "VersionFields.h"
#include "WebKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

using testing_support::CurrentDirScope;
using testing_support::SampleDir;

// Handles: the controls' places in the template's tab order.
constexpr int kRunes = 0;
constexpr int kItems = 1;
constexpr int kWords = 2;
constexpr int kDescription = 3;
constexpr int kRunesLabel = 4;
constexpr int kAllRunes = 5;
constexpr int kCommon = 7;
constexpr int kAllItems = 11;
constexpr int kExit = 17;

class WebDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dlg.Create(IDD_MAIN_DIALOG));
        view.emplace(dlg, page);
    }

    void Key(int nHandle, int nKey, int nModifiers = 0, char32_t ch = 0, double timeMs = 0) {
        WebEvent event;
        event.nType = WebEvent::Key;
        event.nHandle = nHandle;
        event.nKey = nKey;
        event.nModifiers = nModifiers;
        event.nChar = static_cast<int>(ch);
        event.timeMs = timeMs;
        view->Handle(event);
    }
    void Press(int nHandle, int nRow, bool bOnCheckBox) {
        WebEvent event;
        event.nType = WebEvent::RowPress;
        event.nHandle = nHandle;
        event.nRow = nRow;
        event.nFlags = bOnCheckBox ? 1 : 0;
        view->Handle(event);
    }
    void Click(int nHandle) {
        WebEvent event;
        event.nType = WebEvent::Click;
        event.nHandle = nHandle;
        view->Handle(event);
    }
    CListCtrl& List(int nID) { return *static_cast<CListCtrl*>(dlg.GetDlgItem(nID)); }
    // Handles are the controls' places among the dialog's children.
    int HandleOf(int nID) {
        const std::vector<CWnd*> children = dlg.GetChildren();
        const auto it = std::find(children.begin(), children.end(), dlg.GetDlgItem(nID));
        return it == children.end() ? -1 : static_cast<int>(it - children.begin());
    }
    // The page shows the list's rows, texts and states.
    void ExpectPageShows(int nHandle, int nID, int nStep) {
        const CListCtrl& list = List(nID);
        const auto& rows = page.controls[nHandle].rows;
        ASSERT_EQ(rows.size(), static_cast<size_t>(list.GetItemCount())) << "step " << nStep;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            const auto& drawn = rows[static_cast<size_t>(row)];
            for (int column = 0; column < std::max(1, list.GetColumnCount()); ++column) {
                const std::string cell = static_cast<size_t>(column) < drawn.cells.size()
                                             ? drawn.cells[static_cast<size_t>(column)]
                                             : std::string();
                ASSERT_EQ(cell, list.GetItemText(row, column).str()) << "step " << nStep;
            }
            ASSERT_EQ(drawn.nChecked, list.GetCheck(row)) << "step " << nStep;
            ASSERT_EQ(drawn.bSelected, list.GetItemState(row, LVIS_SELECTED) != 0);
            ASSERT_EQ(drawn.bFocused, list.GetItemState(row, LVIS_FOCUSED) != 0);
        }
    }
    // Whatever a user does, each list on the page shows its control's rows, texts and states
    // once the event is over.
    void PlayLongSession() {
        std::vector<int> shortcuts;
        for (const auto& [nHandle, drawn] : page.controls) {
            if (drawn.control.kind == PageSurface::Kind::Button && nHandle != kExit)
                shortcuts.push_back(nHandle);
        }
        std::mt19937 random(20261222);
        const auto pick = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        for (int nStep = 0; nStep < 600; ++nStep) {
            switch (pick(6)) {
            case 0:
            case 1:
                Press(kRunes, pick(33), true);
                break;
            case 2:
                Press(kItems, pick(18), pick(4) != 0);
                break;
            case 3:
                Click(shortcuts[static_cast<size_t>(pick(static_cast<int>(shortcuts.size())))]);
                break;
            case 4:
                Press(kWords, pick(List(IDC_RUNEWORD_LIST).GetItemCount() + 1) - 1, false);
                break;
            default:
                Key(kWords, pick(2) ? kKeyDown : kKeyUp);
                break;
            }
            ExpectPageShows(kRunes, IDC_RUNE_LIST, nStep);
            ExpectPageShows(kItems, IDC_ITEM_LIST, nStep);
            ExpectPageShows(kWords, IDC_RUNEWORD_LIST, nStep);
        }
    }

    int CheckedRunes() {
        int n = 0;
        for (int row = 0; row < List(IDC_RUNE_LIST).GetItemCount(); ++row)
            n += List(IDC_RUNE_LIST).GetCheck(row) == TRUE;
        return n;
    }

    CurrentDirScope cwd{SampleDir()};
    testing_support::RecordingPresenter presenter;
    CRuneDlg dlg;
    RecordingSurface page;
    std::optional<WebDialogView> view;
};

TEST_F(WebDialog, IsLaidOutFromTheTemplateWithItsNames) {
    EXPECT_EQ(page.caption, TAVORIN_CAPTION);
    // 450 x 330 dialog units: 675 x 536 design pixels, 1.25 times as wide on this page.
    EXPECT_EQ(page.frameWidth, 844);
    EXPECT_EQ(page.frameHeight, 536);
    ASSERT_EQ(page.controls.size(), 18u);
    const struct {
        int nHandle;
        PageSurface::Kind kind;
        const char* name;
    } expected[] = {
        {kRunes, PageSurface::Kind::List, "Runes"},
        {kItems, PageSurface::Kind::List, "Item types"},
        {kWords, PageSurface::Kind::List, "Runewords"},
        {kDescription, PageSurface::Kind::TextBox, "Runeword description"},
        {kRunesLabel, PageSurface::Kind::Label, "Runes"},
        {kAllRunes, PageSurface::Kind::Button, "All Runes"},
        {kExit, PageSurface::Kind::Button, "Exit"},
    };
    for (const auto& each : expected) {
        const PageSurface::Control& control = page.controls[each.nHandle].control;
        EXPECT_EQ(control.kind, each.kind) << each.name;
        EXPECT_EQ(control.accessibleName, each.name);
    }
    const PageSurface::Control& exit = page.controls[kExit].control;
    EXPECT_EQ(exit.text, "Exit");
    EXPECT_EQ(exit.nMnemonicAt, 1); // E&xit
    EXPECT_TRUE(exit.bDefaultButton);
    EXPECT_TRUE(page.controls[kRunes].control.bListMode);
    EXPECT_TRUE(page.controls[kRunes].control.bCheckBoxes);
    EXPECT_TRUE(page.controls[kWords].control.bGrid);
    EXPECT_FALSE(page.controls[kItems].control.bGrid);
    // The rows that the set-up filled in before the page existed are drawn too.
    EXPECT_EQ(page.controls[kRunes].rows.size(), 33u);
    EXPECT_EQ(page.controls[kRunes].rows[0].cells[0], "Dern");
    EXPECT_EQ(page.controls[kRunes].rows[0].nChecked, 0);
    EXPECT_EQ(page.controls[kWords].columns.size(), 3u);
    EXPECT_EQ(page.focus, kRunes);
    // The title bar shows the dialog's icon.
    EXPECT_TRUE(page.bIconShown);
}

TEST_F(WebDialog, OnlyTheRowsThatChangedAreRedrawn) {
    page.rowStateCalls.clear();
    Press(kRunes, 4, true);
    EXPECT_EQ(List(IDC_RUNE_LIST).GetCheck(4), TRUE);
    EXPECT_EQ(page.controls[kRunes].rows[4].nChecked, 1);
    std::vector<std::pair<int, int>> runeCalls;
    for (const auto& call : page.rowStateCalls) {
        if (call.first == kRunes)
            runeCalls.push_back(call);
    }
    EXPECT_EQ(runeCalls, (std::vector<std::pair<int, int>>{{kRunes, 4}}));
}

// A list filled again is drawn as the difference: the rows that stay are not touched, those
// gone are taken away and the new ones put in their places; the page then shows the list.
TEST_F(WebDialog, AListFilledAgainRedrawsOnlyTheRowsThatCameOrWent) {
    enum class Drawn { OnlyRemoved, OnlyInserted, SameRowsInPlace, Emptied, BuiltAnew };
    const struct {
        const char* name;
        std::function<void()> act;
        Drawn drawn;
    } steps[] = {
        {"a rune taken away hides its runewords", [&] { Press(kRunes, 0, true); },
         Drawn::OnlyRemoved},
        {"the rune given back shows them again", [&] { Press(kRunes, 0, true); },
         Drawn::OnlyInserted},
        {"a selection goes with the next rebuild",
         [&] {
             Press(kWords, 3, false);
             Press(kRunes, 0, true);
             Press(kRunes, 0, true);
         },
         Drawn::SameRowsInPlace},
        {"no item type empties the list", [&] { Click(HandleOf(IDC_NO_ITEMS)); }, Drawn::Emptied},
        {"an empty list is built anew", [&] { Click(kAllItems); }, Drawn::BuiltAnew},
    };
    Click(kAllRunes);
    Click(kAllItems);
    const CListCtrl& words = List(IDC_RUNEWORD_LIST);
    for (const auto& step : steps) {
        const int nBefore = words.GetItemCount();
        page.rowsInserted = page.rowsRemoved = page.clears = 0;
        step.act();
        const int nAfter = words.GetItemCount();

        const auto& rows = page.controls[kWords].rows;
        ASSERT_EQ(rows.size(), static_cast<size_t>(nAfter)) << step.name;
        for (int row = 0; row < nAfter; ++row) {
            for (int column = 0; column < 3; ++column) {
                EXPECT_EQ(rows[row].cells.at(column), words.GetItemText(row, column).str())
                    << step.name << ", row " << row;
            }
            EXPECT_EQ(rows[row].bSelected, words.GetItemState(row, LVIS_SELECTED) != 0);
            EXPECT_EQ(rows[row].bFocused, words.GetItemState(row, LVIS_FOCUSED) != 0);
        }
        switch (step.drawn) {
        case Drawn::OnlyRemoved:
            EXPECT_LT(nAfter, nBefore) << step.name;
            EXPECT_EQ(page.rowsRemoved, nBefore - nAfter) << step.name;
            EXPECT_EQ(page.rowsInserted + page.clears, 0) << step.name;
            break;
        case Drawn::OnlyInserted:
            EXPECT_GT(nAfter, nBefore) << step.name;
            EXPECT_EQ(page.rowsInserted, nAfter - nBefore) << step.name;
            EXPECT_EQ(page.rowsRemoved + page.clears, 0) << step.name;
            break;
        case Drawn::SameRowsInPlace:
            EXPECT_EQ(nAfter, nBefore) << step.name;
            EXPECT_EQ(page.rowsInserted, page.rowsRemoved) << step.name;
            EXPECT_LT(page.rowsInserted, nAfter / 2) << step.name;
            EXPECT_EQ(page.clears, 0) << step.name;
            break;
        case Drawn::Emptied:
            EXPECT_EQ(nAfter, 0) << step.name;
            EXPECT_EQ(page.clears, 1) << step.name;
            EXPECT_EQ(page.rowsRemoved, 0) << step.name;
            break;
        case Drawn::BuiltAnew:
            EXPECT_EQ(page.rowsInserted, nAfter) << step.name;
            EXPECT_EQ(page.rowsRemoved + page.clears, 0) << step.name;
            break;
        }
    }
}

// The program's lists only lose rows or gain them in one step; a list may lose some and gain
// others at once. The rows that stay keep their ticks, selection and focus and are not drawn
// again; only the rows that went are taken away and the new ones drawn.
TEST_F(WebDialog, AListFilledAgainWithRowsGoneAndNewDrawsOnlyThose) {
    CListCtrl& items = List(IDC_ITEM_LIST);
    std::vector<std::string> names;
    for (int row = 0; row < items.GetItemCount(); ++row)
        names.emplace_back(items.GetItemText(row, 0).str());
    const auto isGone = [&](const std::string& name) {
        const auto at = std::find(names.begin(), names.end(), name) - names.begin();
        return at % 3 == 1;
    };
    Press(kItems, 3, true); // ticked
    Press(kItems, 5, false);
    const std::string focusedName(items.GetItemText(5, 0).str());
    ASSERT_FALSE(isGone(focusedName));
    std::vector<std::pair<std::string, UINT>> kept;
    for (int row = 0; row < items.GetItemCount(); ++row) {
        if (!isGone(names[static_cast<size_t>(row)]))
            kept.emplace_back(names[static_cast<size_t>(row)],
                              items.GetItemState(row, LVIS_SELECTED | LVIS_FOCUSED) |
                                  (items.GetCheck(row) == TRUE ? 0x10000u : 0u));
    }
    page.rowsInserted = page.rowsRemoved = page.clears = 0;
    page.rowStateCalls.clear();
    items.DeleteAllItems();
    for (const auto& [name, nState] : kept) {
        const int row = items.InsertItem(items.GetItemCount(), CString(name));
        items.SetCheck(row, (nState & 0x10000u) != 0);
        items.SetItemState(row, nState & 0xFFFFu, LVIS_SELECTED | LVIS_FOCUSED);
    }
    const std::vector<std::string> added = {"Aaa new", "Mmm new", "Zzz new"};
    for (const std::string& name : added)
        items.InsertItem(0, CString(name)); // the list sorts them into place
    view->DrawPending();

    const auto& rows = page.controls[kItems].rows;
    ASSERT_EQ(rows.size(), static_cast<size_t>(items.GetItemCount()));
    for (int row = 0; row < items.GetItemCount(); ++row) {
        const auto& drawn = rows[static_cast<size_t>(row)];
        EXPECT_EQ(drawn.cells.at(0), items.GetItemText(row, 0).str());
        EXPECT_EQ(drawn.nChecked, items.GetCheck(row)) << row;
        EXPECT_EQ(drawn.bSelected, items.GetItemState(row, LVIS_SELECTED) != 0) << row;
        EXPECT_EQ(drawn.bFocused, items.GetItemState(row, LVIS_FOCUSED) != 0) << row;
    }
    const int nFocused = items.GetNextItem(-1, LVNI_FOCUSED);
    EXPECT_EQ(items.GetItemText(nFocused, 0).str(), focusedName);
    EXPECT_TRUE(rows[static_cast<size_t>(nFocused)].bSelected);
    EXPECT_EQ(page.rowsRemoved, static_cast<int>(names.size() - kept.size()));
    EXPECT_EQ(page.rowsInserted, static_cast<int>(added.size()));
    EXPECT_EQ(page.clears, 0);
    // Only the new rows' states are drawn: their check boxes.
    EXPECT_EQ(page.rowStateCalls.size(), added.size());
}

TEST_F(WebDialog, ThePageShowsEveryListAfterEachStepOfALongSession) {
    PlayLongSession();
}

// A page that keeps the rows a refill takes away is told which row kept aside each new row is:
// a row given the wrong one would show its texts.
TEST_F(WebDialog, ThePageShowsEveryListAfterEachStepOfALongSessionWithRowsKeptAside) {
    page.bKeepsSpares = true;
    PlayLongSession();
    EXPECT_GT(page.rowsReused, 0);
}

// Runes unticked in one order and ticked again in others: every runeword row brought back is
// a row kept aside, shown with its own texts, none sent again.
TEST_F(WebDialog, RowsBroughtBackAreTheRowsKeptAside) {
    page.bKeepsSpares = true;
    Click(kAllRunes);
    Click(kAllItems);
    const int nAll = List(IDC_RUNEWORD_LIST).GetItemCount();
    ASSERT_GT(nAll, 100);
    const std::vector<std::vector<int>> orders = {
        {3, 7, 12, 20, 25}, {12, 3, 25, 7, 20}, {25, 20, 12, 7, 3}};
    int nStep = 0;
    for (const std::vector<int>& order : orders) {
        for (const int nRune : order) {
            Press(kRunes, nRune, true);
            ExpectPageShows(kWords, IDC_RUNEWORD_LIST, ++nStep);
        }
        const int nLeft = List(IDC_RUNEWORD_LIST).GetItemCount();
        ASSERT_LT(nLeft, nAll);
        page.rowsInserted = page.rowsReused = 0;
        for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
            Press(kRunes, *it, true);
            ExpectPageShows(kWords, IDC_RUNEWORD_LIST, ++nStep);
        }
        Press(kRunes, order.back(), true);
        ExpectPageShows(kWords, IDC_RUNEWORD_LIST, ++nStep);
        EXPECT_EQ(page.rowsInserted, 0);
        EXPECT_EQ(page.rowsReused, nAll - nLeft);
    }
}

// A row the list shows at another place goes and comes back in one refill: it is the row kept
// aside a moment before, with its texts, not a row drawn anew.
TEST_F(WebDialog, ARowThatMovesIsTheRowItWas) {
    page.bKeepsSpares = true;
    Click(kAllRunes);
    Click(kAllItems);
    CListCtrl& words = List(IDC_RUNEWORD_LIST);
    std::vector<std::vector<CString>> rows;
    for (int row = 0; row < words.GetItemCount(); ++row)
        rows.push_back(
            {words.GetItemText(row, 0), words.GetItemText(row, 1), words.GetItemText(row, 2)});
    ASSERT_GT(rows.size(), 10u);
    std::swap(rows[2], rows[3]);
    std::rotate(rows.begin() + 5, rows.begin() + 6, rows.end());
    page.rowsInserted = page.rowsReused = 0;
    words.DeleteAllItems();
    for (const std::vector<CString>& texts : rows) {
        const int row = words.InsertItem(words.GetItemCount(), texts[0]);
        words.SetItemText(row, 1, texts[1]);
        words.SetItemText(row, 2, texts[2]);
    }
    view->DrawPending();
    ExpectPageShows(kWords, IDC_RUNEWORD_LIST, 0);
    EXPECT_EQ(page.rowsInserted, 0);
    EXPECT_EQ(page.rowsReused, 2);
}

TEST_F(WebDialog, KeysBecomeTheDialogManagersCalls) {
    // Tab and Shift+Tab follow the template's order and pass the label by.
    Key(kRunes, kKeyTab);
    EXPECT_EQ(page.focus, kItems);
    Key(kItems, kKeyTab, kModShift);
    EXPECT_EQ(page.focus, kRunes);
    Key(kRunes, kKeyTab, kModShift);
    EXPECT_EQ(page.focus, kExit);
    Key(kDescription, kKeyTab);
    EXPECT_EQ(page.focus, kAllRunes);

    // Arrows move the focused row, Space toggles its check box.
    Key(kRunes, kKeyDown);
    Key(kRunes, kKeyDown);
    EXPECT_EQ(List(IDC_RUNE_LIST).GetNextItem(-1, LVNI_FOCUSED), 1);
    Key(kRunes, kKeySpace, 0, U' ');
    EXPECT_EQ(List(IDC_RUNE_LIST).GetCheck(1), TRUE);
    EXPECT_TRUE(page.controls[kRunes].rows[1].bFocused);
    // In list mode Right steps a whole column.
    Key(kRunes, kKeyRight);
    EXPECT_EQ(List(IDC_RUNE_LIST).GetNextItem(-1, LVNI_FOCUSED), 12);

    // Alt+mnemonic focuses the button and presses it; so does the letter on a button.
    Key(kRunes, kKeyNone, kModAlt, U'c');
    EXPECT_EQ(CheckedRunes(), 11);
    EXPECT_EQ(view->FocusedHandle(), kCommon);
    Key(kAllRunes, kKeyNone, 0, U'n');
    EXPECT_EQ(CheckedRunes(), 0);
    Key(kAllRunes, kKeySpace, 0, U' ');
    EXPECT_EQ(CheckedRunes(), 33);

    // Escape ends the dialog as Cancel.
    Key(kRunes, kKeyEscape);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
}

TEST_F(WebDialog, AColumnDividerSetsTheControlsWidth) {
    WebEvent event;
    event.nType = WebEvent::ColumnWidth;
    event.nHandle = kWords;
    event.nRow = 1;
    event.nKey = 150; // pixels: 120 design pixels on this page
    view->Handle(event);
    EXPECT_EQ(List(IDC_RUNEWORD_LIST).GetColumnWidth(1), 120);
    EXPECT_EQ(page.controls[kWords].columns[1].nWidth, 150);
    event.nType = WebEvent::ColumnFit;
    event.nKey = 151; // a fitted width is never narrower than the text
    view->Handle(event);
    EXPECT_EQ(List(IDC_RUNEWORD_LIST).GetColumnWidth(1), 121);
    event.nRow = 7; // no such column
    view->Handle(event);
    EXPECT_EQ(List(IDC_RUNEWORD_LIST).GetColumnCount(), 3);
}

TEST_F(WebDialog, EnterPressesTheDefaultButtonUnlessAButtonHasTheFocus) {
    Key(kRunes, kKeyEnter);
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
}

TEST_F(WebDialog, TypingMovesToTheRowThatBeginsWithIt) {
    Key(kItems, kKeyNone, 0, U'h', 0);
    const CListCtrl& items = List(IDC_ITEM_LIST);
    const int nHalberd = items.GetNextItem(-1, LVNI_FOCUSED);
    EXPECT_EQ(items.GetItemText(nHalberd, 0), "Halberd");
    Key(kItems, kKeyNone, 0, U'H', 100); // the same letter again steps on
    EXPECT_EQ(items.GetItemText(items.GetNextItem(-1, LVNI_FOCUSED), 0), "Hatchet");
    Key(kItems, kKeyNone, 0, U's', 5000); // after a pause a new search
    EXPECT_EQ(items.GetItemText(items.GetNextItem(-1, LVNI_FOCUSED), 0), "Shortbow");
    Key(kItems, kKeyNone, 0, U'h', 10000);
    Key(kItems, kKeyNone, 0, U'e', 10100); // "he", from the focused row round
    EXPECT_EQ(items.GetItemText(items.GetNextItem(-1, LVNI_FOCUSED), 0), "Helm");
    Key(kItems, kKeyNone, 0, U'x', 10200); // "hex": nothing, the focus stays
    EXPECT_EQ(items.GetItemText(items.GetNextItem(-1, LVNI_FOCUSED), 0), "Helm");
}

TEST_F(WebDialog, AClickOnAButtonOrARowIsTheControlsOwnCall) {
    Click(kCommon);
    EXPECT_EQ(CheckedRunes(), 11);
    EXPECT_EQ(page.focus, kCommon);
    Click(kAllItems);
    Press(kWords, 0, false);
    EXPECT_EQ(List(IDC_RUNEWORD_LIST).GetNextItem(-1, LVNI_SELECTED), 0);
    EXPECT_TRUE(page.controls[kWords].rows[0].bSelected);
    EXPECT_FALSE(dlg.GetDlgItem(IDC_DESCRIPTION)->GetWindowText().IsEmpty());
    EXPECT_EQ(page.controls[kDescription].control.text.find('\r'), std::string::npos);
    Press(kWords, -1, false); // below the rows: nothing stays selected
    EXPECT_EQ(List(IDC_RUNEWORD_LIST).GetNextItem(-1, LVNI_SELECTED), -1);
}

} // namespace

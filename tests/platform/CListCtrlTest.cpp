#include "TestDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A change as the parent heard it: row, old state, new state.
struct Change {
    int row;
    UINT oldState;
    UINT newState;
    friend bool operator==(const Change&, const Change&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Change& c) {
        return os << "{row " << c.row << ", " << std::hex << c.oldState << " -> " << c.newState
                  << std::dec << "}";
    }
};

class ListControl : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dlg.Create(kTestDialog)); }

    std::vector<Change> TakeChanges() {
        std::vector<Change> out;
        for (const NMLISTVIEW& nm : dlg.changes) {
            EXPECT_EQ(nm.hdr.code, LVN_ITEMCHANGED);
            EXPECT_EQ(nm.uChanged, LVIF_STATE);
            out.push_back({nm.iItem, nm.uOldState, nm.uNewState});
        }
        dlg.changes.clear();
        return out;
    }
    CListCtrl& Fill(int nID, std::initializer_list<const char*> texts) {
        CListCtrl& list = dlg.List(nID);
        for (const char* text : texts)
            list.InsertItem(list.GetItemCount(), text);
        return list;
    }

    TestDialog dlg;
};

constexpr UINT kUnchecked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);
constexpr UINT kSelFocus = LVIS_SELECTED | LVIS_FOCUSED;

TEST_F(ListControl, CheckBoxRowsAreBornUncheckedAndSaySo) {
    CListCtrl& list = dlg.List(kSingleList);
    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    Fill(kSingleList, {"a", "b"});
    EXPECT_EQ(TakeChanges(), (std::vector<Change>{{0, 0, kUnchecked}, {1, 0, kUnchecked}}));
    EXPECT_EQ(list.GetCheck(0), 0);
    EXPECT_EQ(list.GetCheck(5), -1);
}

TEST_F(ListControl, NotifiesOnlyRealChangesAfterTheStateIsComplete) {
    CListCtrl& list = dlg.List(kSingleList);
    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    Fill(kSingleList, {"a", "b"});
    TakeChanges();
    int seenCheck = -2;
    dlg.onChange = [&](const NMLISTVIEW& nm) { seenCheck = list.GetCheck(nm.iItem); };

    EXPECT_TRUE(list.SetCheck(1));
    EXPECT_EQ(seenCheck, 1);
    EXPECT_TRUE(list.SetCheck(1)); // already checked: nothing to say
    EXPECT_TRUE(list.SetCheck(1, FALSE));
    EXPECT_FALSE(list.SetCheck(7));
    EXPECT_EQ(TakeChanges(),
              (std::vector<Change>{{1, kUnchecked, kChecked}, {1, kChecked, kUnchecked}}));
}

TEST_F(ListControl, SingleSelectionMovesLossFirstThenGain) {
    CListCtrl& list = Fill(kSingleList, {"a", "b", "c"});
    EXPECT_TRUE(list.SetItemState(0, kSelFocus, kSelFocus));
    EXPECT_TRUE(list.SetItemState(2, kSelFocus, kSelFocus));
    EXPECT_TRUE(list.SetItemState(2, 0, LVIS_SELECTED));
    EXPECT_EQ(TakeChanges(), (std::vector<Change>{{0, 0, kSelFocus},
                                                  {0, kSelFocus, 0},
                                                  {2, 0, kSelFocus},
                                                  {2, kSelFocus, LVIS_FOCUSED}}));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), 2);
}

TEST_F(ListControl, MultipleSelectionKeepsOtherRowsSelected) {
    CListCtrl& list = Fill(kMultiList, {"a", "b"});
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), LVIS_SELECTED);
    list.SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_EQ(TakeChanges().size(), 4u);
}

TEST_F(ListControl, InsertAndDeleteAllAreSilentWithoutCheckBoxes) {
    CListCtrl& list = Fill(kSingleList, {"a", "b"});
    list.SetItemState(1, kSelFocus, kSelFocus);
    TakeChanges();
    EXPECT_EQ(list.InsertItem(LVIF_TEXT, 1, "x", 0, 0, 0, 0), 1);
    EXPECT_EQ(list.InsertItem(LVIF_TEXT, 99, "end", 0, 0, 0, 0), 3);
    EXPECT_EQ(list.InsertItem(LVIF_TEXT, -1, "no", 0, 0, 0, 0), -1);
    EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), LVIS_SELECTED); // moved with its row
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(ListControl, SortedListPlacesRowsWithoutCaseThenByBytes) {
    CListCtrl& list = Fill(kSortedList, {"helm", "Axe", "", "axe", "Bow", "Helm", ""});
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetItemCount(); ++i)
        rows.emplace_back(list.GetItemText(i, 0).str());
    EXPECT_EQ(rows, (std::vector<std::string>{"", "", "Axe", "axe", "Bow", "Helm", "helm"}));
}

TEST_F(ListControl, TextsAreKeptWholeAndExact) {
    CListCtrl& list = Fill(kSingleList, {"a"});
    const std::string longText(100000, 'x');
    EXPECT_TRUE(list.SetItemText(0, 2, CString(longText)));
    EXPECT_TRUE(list.SetItemText(0, 1, CString(std::string("\0\xff", 2))));
    EXPECT_EQ(list.GetItemText(0, 2).str(), longText);
    EXPECT_EQ(list.GetItemText(0, 1).str(), std::string("\0\xff", 2));
    EXPECT_EQ(list.GetItemText(0, 5), "");
    EXPECT_EQ(list.GetItemText(3, 0), "");
    EXPECT_FALSE(list.SetItemText(3, 0, "x"));
}

TEST_F(ListControl, ExtendedStyleMessagesReplaceTheStyle) {
    CListCtrl& list = Fill(kSingleList, {"a"});
    list.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    EXPECT_EQ(list.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES),
              static_cast<LRESULT>(LVS_EX_FULLROWSELECT));
    EXPECT_EQ(list.GetExtendedStyle(), LVS_EX_CHECKBOXES);
    EXPECT_EQ(list.GetCheck(0), 0); // the existing row got its check box
    EXPECT_EQ(list.SendMessage(LVM_GETITEMCOUNT), 1);
}

TEST_F(ListControl, HandlerMayChangeTheListWhileItIsNotified) {
    CListCtrl& list = Fill(kMultiList, {"a", "b", "c"});
    dlg.onChange = [&](const NMLISTVIEW&) { list.DeleteAllItems(); };
    EXPECT_TRUE(list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(TakeChanges().size(), 1u);
    EXPECT_EQ(list.GetItemCount(), 0);
}

} // namespace

/*
 * Drives the list controls of a test dialog and checks three things: the rows they hold, the
 * notifications their parent gets and what an attached observer hears. The dialog collects each
 * notification in a shared list, which a test empties before the step it wants to judge, so that
 * set-up noise does not count. The append tests give the same rows by different routes and expect
 * equal texts, places and messages. Observers are local objects, so they are detached before they
 * go out of scope.
 */
#include "TestDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A change as the parent heard it: row, old state, new state.
struct Change {
    int row;
    UINT oldState;
    UINT newState;
    friend bool operator==(const Change&, const Change&) = default;
    // Lets a failed comparison print readable changes. The states are in hex, and the stream is
    // put back to decimal for whatever follows.
    friend std::ostream& operator<<(std::ostream& os, const Change& c) {
        return os << "{row " << c.row << ", " << std::hex << c.oldState << " -> " << c.newState
                  << std::dec << "}";
    }
};

class ListControl : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dlg.Create(kTestDialog)); }

    // Hands over the changes gathered since the last call and forgets them, so two calls in a row
    // give the second one an empty result. Each notification is also checked to be a state change.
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
    // Asks for the place after the last row, so unsorted lists keep the given order; a sorted list
    // picks the place by text instead.
    CListCtrl& Fill(int nID, std::initializer_list<const char*> texts) {
        CListCtrl& list = dlg.List(nID);
        for (const char* text : texts)
            list.InsertItem(list.GetItemCount(), text);
        return list;
    }

    TestDialog dlg;
};

// The check box is a state image number kept in bits 12 and up of the item state: image 1 is
// 0x1000, unchecked, and image 2 is 0x2000, checked.
constexpr UINT kUnchecked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);
constexpr UINT kSelFocus = LVIS_SELECTED | LVIS_FOCUSED;

TEST_F(ListControl, CheckBoxRowsAreBornUncheckedAndSaySo) {
    CListCtrl& list = dlg.List(kSingleList);
    // The style has to be set before the rows go in, because the test expects each insertion to
    // report the change from no image to the unchecked one.
    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    Fill(kSingleList, {"a", "b"});
    EXPECT_EQ(TakeChanges(), (std::vector<Change>{{0, 0, kUnchecked}, {1, 0, kUnchecked}}));
    EXPECT_EQ(list.GetCheck(0), 0);
    // A row that does not exist gives -1, distinct from 0 for unchecked.
    EXPECT_EQ(list.GetCheck(5), -1);
}

TEST_F(ListControl, NotifiesOnlyRealChangesAfterTheStateIsComplete) {
    CListCtrl& list = dlg.List(kSingleList);
    list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    Fill(kSingleList, {"a", "b"});
    TakeChanges();
    // GetCheck gives -1, 0 or 1 here, so -2 shows that the handler has not run. Reading 1
    // afterwards proves that the new state was stored before the parent was told.
    int seenCheck = -2;
    dlg.onChange = [&](const NMLISTVIEW& nm) { seenCheck = list.GetCheck(nm.iItem); };

    EXPECT_TRUE(list.SetCheck(1));
    EXPECT_EQ(seenCheck, 1);
    EXPECT_TRUE(list.SetCheck(1)); // already checked: nothing to say
    EXPECT_TRUE(list.SetCheck(1, FALSE));
    EXPECT_FALSE(list.SetCheck(7));
    // Four calls leave two changes: the repeated check alters nothing, and row 7 does not exist.
    EXPECT_EQ(TakeChanges(),
              (std::vector<Change>{{1, kUnchecked, kChecked}, {1, kChecked, kUnchecked}}));
}

TEST_F(ListControl, SingleSelectionMovesLossFirstThenGain) {
    CListCtrl& list = Fill(kSingleList, {"a", "b", "c"});
    EXPECT_TRUE(list.SetItemState(0, kSelFocus, kSelFocus));
    EXPECT_TRUE(list.SetItemState(2, kSelFocus, kSelFocus));
    // The mask covers the selected bit alone, so row 2 keeps its focus and the last change goes
    // from selected and focused to focused.
    EXPECT_TRUE(list.SetItemState(2, 0, LVIS_SELECTED));
    // Selecting row 2 yields two changes, and row 0 must lose its state before row 2 gains it. A
    // handler that looks at the selection between them never finds two selected rows.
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
    // Row -1 stands for all rows. Two selections and two losses make the four changes counted
    // below.
    list.SetItemState(-1, 0, LVIS_SELECTED);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_EQ(TakeChanges().size(), 4u);
}

TEST_F(ListControl, InsertAndDeleteAllAreSilentWithoutCheckBoxes) {
    CListCtrl& list = Fill(kSingleList, {"a", "b"});
    list.SetItemState(1, kSelFocus, kSelFocus);
    TakeChanges();
    // Inserting at 1 pushes "b" and its selection to row 2. An index past the end is taken as the
    // end, here 3, while a negative one is refused with -1.
    EXPECT_EQ(list.InsertItem(LVIF_TEXT, 1, "x", 0, 0, 0, 0), 1);
    EXPECT_EQ(list.InsertItem(LVIF_TEXT, 99, "end", 0, 0, 0, 0), 3);
    EXPECT_EQ(list.InsertItem(LVIF_TEXT, -1, "no", 0, 0, 0, 0), -1);
    EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), LVIS_SELECTED); // moved with its row
    // A selected row is among those deleted, and its loss of selection is still not reported.
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_TRUE(TakeChanges().empty());
}

TEST_F(ListControl, SortedListPlacesRowsWithoutCaseThenByBytes) {
    CListCtrl& list = Fill(kSortedList, {"helm", "Axe", "", "axe", "Bow", "Helm", ""});
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetItemCount(); ++i)
        rows.emplace_back(list.GetItemText(i, 0).str());
    // Letter case is ignored first, which puts "Bow" after "axe". Texts that then tie are ordered
    // by bytes, so "Axe" comes before "axe", as 'A' is 0x41 and 'a' is 0x61. Empty texts lead, and
    // both are kept.
    EXPECT_EQ(rows, (std::vector<std::string>{"", "", "Axe", "axe", "Bow", "Helm", "helm"}));
}

TEST_F(ListControl, TextsAreKeptWholeAndExact) {
    CListCtrl& list = Fill(kSingleList, {"a"});
    const std::string longText(100000, 'x');
    EXPECT_TRUE(list.SetItemText(0, 2, CString(longText)));
    // The length is given explicitly because the text starts with a NUL, at which a plain C string
    // would end.
    EXPECT_TRUE(list.SetItemText(0, 1, CString(std::string("\0\xff", 2))));
    EXPECT_EQ(list.GetItemText(0, 2).str(), longText);
    EXPECT_EQ(list.GetItemText(0, 1).str(), std::string("\0\xff", 2));
    // A column never set and a row that does not exist both read as empty, but writing to the
    // missing row fails.
    EXPECT_EQ(list.GetItemText(0, 5), "");
    EXPECT_EQ(list.GetItemText(3, 0), "");
    EXPECT_FALSE(list.SetItemText(3, 0, "x"));
}

TEST_F(ListControl, ExtendedStyleMessagesReplaceTheStyle) {
    CListCtrl& list = Fill(kSingleList, {"a"});
    list.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
    // The message returns the style it replaces. Its mask is 0, which means that all style bits
    // are replaced, so full-row select is gone afterwards.
    EXPECT_EQ(list.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_CHECKBOXES),
              static_cast<LRESULT>(LVS_EX_FULLROWSELECT));
    EXPECT_EQ(list.GetExtendedStyle(), LVS_EX_CHECKBOXES);
    EXPECT_EQ(list.GetCheck(0), 0); // the existing row got its check box
    EXPECT_EQ(list.SendMessage(LVM_GETITEMCOUNT), 1);
}

TEST_F(ListControl, HandlerMayChangeTheListWhileItIsNotified) {
    CListCtrl& list = Fill(kMultiList, {"a", "b", "c"});
    // The handler empties the list at the first of three possible changes. The loop over all rows
    // must notice this and stop, which is why one change is expected and not three.
    dlg.onChange = [&](const NMLISTVIEW&) { list.DeleteAllItems(); };
    EXPECT_TRUE(list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_EQ(TakeChanges().size(), 1u);
    EXPECT_EQ(list.GetItemCount(), 0);
}

// What a presenter hears of a list, each row insertion with the texts the row has by then.
class RecordingView : public CListCtrlObserver {
public:
    // The count is taken before the row exists, so appending to two rows reads "about 2 of 2".
    void OnRowAboutToBeInserted(CListCtrl& list, int nRow) override {
        heard.push_back("about " + std::to_string(nRow) + " of " +
                        std::to_string(list.GetItemCount()));
    }
    // Joins five columns with bars, empty ones included: a row with "a" and "b" reads "a|b|||".
    // This shows whether the texts were already in place when the insertion was told.
    void OnRowInserted(CListCtrl& list, int nRow) override {
        std::string texts;
        for (int nColumn = 0; nColumn < 5; ++nColumn)
            texts += (nColumn ? "|" : "") + std::string(list.GetItemTextView(nRow, nColumn));
        heard.push_back("inserted " + std::to_string(nRow) + " " + texts);
    }
    void OnItemTextChanged(CListCtrl&, int nRow, int nColumn) override {
        heard.push_back("text " + std::to_string(nRow) + "," + std::to_string(nColumn));
    }
    // Records the state image number, so "state 2 1" means that row 2 became unchecked.
    void OnItemStateChanged(CListCtrl&, int nRow, UINT, UINT nNewState) override {
        heard.push_back("state " + std::to_string(nRow) + " " +
                        std::to_string(STATEIMAGEMASKTOINDEX(nNewState)));
    }
    std::vector<std::string> heard;
};

// One way to append a row, with all that should follow from it. The title becomes the test's name,
// so it may hold only letters, digits and underscores.
struct AppendCase {
    const char* title;
    int nList;
    bool bCheckBoxes;
    // Appends a row to a list that holds "b" and "d" already.
    int (*append)(CListCtrl&);
    int nExpectedRow;
    std::vector<std::string> expectedTexts; // columns 0 to 4 of the new row
    std::vector<std::string> expectedHeard;
    std::vector<Change> expectedChanges;
};

// Reads five columns whether or not they were set, so results always compare at equal length. The
// views are copied into strings, which later changes to the list cannot touch.
std::vector<std::string> TextsOf(const CListCtrl& list, int nRow) {
    std::vector<std::string> texts;
    for (int nColumn = 0; nColumn < 5; ++nColumn)
        texts.emplace_back(list.GetItemTextView(nRow, nColumn));
    return texts;
}

class AppendItem : public ::testing::TestWithParam<AppendCase> {
protected:
    void SetUp() override { ASSERT_TRUE(dlg.Create(kTestDialog)); }
    TestDialog dlg;
};

TEST_P(AppendItem, AddsTheWholeRowInOneStepAndSaysSoOnce) {
    const AppendCase& c = GetParam();
    CListCtrl& list = dlg.List(c.nList);
    if (c.bCheckBoxes)
        list.SetExtendedStyle(LVS_EX_CHECKBOXES);
    // "b" and "d" leave room for a sorted row before or between them.
    list.InsertItem(0, "b");
    list.InsertItem(1, "d");
    // In a check-box list the two rows above have already reported their birth. Clearing here, and
    // attaching the observer only afterwards, leaves just the appended row to be heard.
    dlg.changes.clear();
    RecordingView view;
    list.SetObserver(&view);

    EXPECT_EQ(c.append(list), c.nExpectedRow);
    list.SetObserver(nullptr);

    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(TextsOf(list, c.nExpectedRow), c.expectedTexts);
    EXPECT_EQ(view.heard, c.expectedHeard);
    std::vector<Change> changes;
    for (const NMLISTVIEW& nm : dlg.changes)
        changes.push_back({nm.iItem, nm.uOldState, nm.uNewState});
    EXPECT_EQ(changes, c.expectedChanges);
    // The rows already there kept their texts and places.
    EXPECT_EQ(list.GetItemText(c.nExpectedRow == 0 ? 1 : 0, 0), "b");
}

// An unsorted list takes the new row at 2. In the sorted one "C" goes between "b" and "d" because
// case is ignored; by bytes alone it would come first. With check boxes, the state message follows
// the insertion message.
INSTANTIATE_TEST_SUITE_P(
    Rows, AppendItem,
    ::testing::Values(
        AppendCase{"threeTexts",
                   kSingleList,
                   false,
                   [](CListCtrl& list) { return list.AppendItem("a", "x y", CString("z")); },
                   2,
                   {"a", "x y", "z", "", ""},
                   {"about 2 of 2", "inserted 2 a|x y|z||"},
                   {}},
        AppendCase{"textsSharedAndMoved",
                   kSingleList,
                   false,
                   [](CListCtrl& list) {
                       // strName is passed twice without being moved and must survive, while
                       // strOrder is given away. The function can only return a row number, so -2,
                       // which no case expects, reports a damaged source.
                       const CString strName("a");
                       CString strOrder(std::string("\0\xff", 2));
                       const int nRow = list.AppendItem(strName, std::move(strOrder), strName);
                       return strName == "a" ? nRow : -2;
                   },
                   2,
                   {"a", std::string("\0\xff", 2), "a", "", ""},
                   {"about 2 of 2", "inserted 2 a|" + std::string("\0\xff", 2) + "|a||"},
                   {}},
        AppendCase{"moreTextsThanARowHolds",
                   kSingleList,
                   false,
                   [](CListCtrl& list) { return list.AppendItem("a", "", "c", "", "e"); },
                   2,
                   {"a", "", "c", "", "e"},
                   {"about 2 of 2", "inserted 2 a||c||e"},
                   {}},
        AppendCase{"oneText",
                   kMultiList,
                   false,
                   [](CListCtrl& list) { return list.AppendItem(CString("a")); },
                   2,
                   {"a", "", "", "", ""},
                   {"about 2 of 2", "inserted 2 a||||"},
                   {}},
        AppendCase{"bornUnchecked",
                   kSingleList,
                   true,
                   [](CListCtrl& list) { return list.AppendItem(CString("a"), CString("b")); },
                   2,
                   {"a", "b", "", "", ""},
                   {"about 2 of 2", "inserted 2 a|b|||", "state 2 1"},
                   {{2, 0, INDEXTOSTATEIMAGEMASK(1)}}},
        AppendCase{"sortedByItsFirstText",
                   kSortedList,
                   false,
                   [](CListCtrl& list) { return list.AppendItem(CString("C"), CString("x")); },
                   1,
                   {"C", "x", "", "", ""},
                   {"about 1 of 2", "inserted 1 C|x|||"},
                   {}},
        AppendCase{"sortedFromPlainTexts",
                   kSortedList,
                   true,
                   [](CListCtrl& list) { return list.AppendItem("a", "x", "y", "z"); },
                   0,
                   {"a", "x", "y", "z", ""},
                   {"about 0 of 2", "inserted 0 a|x|y|z|", "state 0 1"},
                   {{0, 0, INDEXTOSTATEIMAGEMASK(1)}}}),
    [](const auto& info) { return std::string(info.param.title); });

// With no presenter to tell, the row is the same, and a check-box list's still says it is born
// unchecked.
TEST_F(ListControl, AppendedRowsAreTheSameWithoutAnObserver) {
    const CString strName("a"), strOrder("b c"), strItems("d/e");
    CListCtrl& list = Fill(kSingleList, {"x"});
    EXPECT_EQ(list.AppendItem(strName, strOrder, strItems), 1);
    EXPECT_EQ(TextsOf(list, 1), (std::vector<std::string>{"a", "b c", "d/e", "", ""}));
    EXPECT_EQ(TextsOf(list, 0), (std::vector<std::string>{"x", "", "", "", ""}));
    // Without check boxes an appended row has no state to announce, so the parent hears nothing.
    EXPECT_TRUE(TakeChanges().empty());

    CListCtrl& boxes = dlg.List(kMultiList);
    boxes.SetExtendedStyle(LVS_EX_CHECKBOXES);
    EXPECT_EQ(boxes.AppendItem(strName, strOrder), 0);
    EXPECT_EQ(boxes.GetCheck(0), 0);
    EXPECT_EQ(TakeChanges(), (std::vector<Change>{{0, 0, kUnchecked}}));
}

// A text changed after the row was added is told as before, and an emptied list is filled
// again from its start.
TEST_F(ListControl, AppendedRowsChangeAndClearAsOthers) {
    CListCtrl& list = dlg.List(kSingleList);
    RecordingView view;
    list.SetObserver(&view);
    EXPECT_EQ(list.AppendItem("a", "b"), 0);
    EXPECT_TRUE(list.SetItemText(0, 1, "c"));
    EXPECT_TRUE(list.SetItemText(0, 1, "c")); // the same text: nothing to say
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.AppendItem("d"), 0);
    list.SetObserver(nullptr);
    // The second "about 0 of 0" shows that the list restarts at row 0, and nothing in between
    // shows that clearing is not told to the observer. The repeated text adds no second "text
    // 0,1".
    EXPECT_EQ(view.heard, (std::vector<std::string>{"about 0 of 0", "inserted 0 a|b|||", "text 0,1",
                                                    "about 0 of 0", "inserted 0 d||||"}));
    // Column 1 held "c" before the list was cleared and must not show through in the new row.
    EXPECT_EQ(TextsOf(list, 0), (std::vector<std::string>{"d", "", "", "", ""}));
}

// Rows added together are the rows added one at a time, and say what those would have said:
// in a list nobody hears of as in one a presenter shows, with check boxes or sorted. Texts keep
// every byte, a long one is shared with its source, and a row may have more texts than it holds.
TEST_F(ListControl, RowsAppendedTogetherAreRowsAppendedOneByOne) {
    const CString strBytes(std::string("\0\xff", 2));
    // 42 bytes ending in a NUL and 0xFF, so that a long text is also checked for bytes that a C
    // string would lose.
    const CString strLong(std::string(40, 'L') + std::string("\0\xff", 2));
    // Describes the rows once and leaves the way of adding them to the caller. The calls mix
    // literals, named strings and temporaries, and have from one to five texts.
    const auto fill = [&](auto&& append) {
        append("b", strBytes, strLong);
        append(strLong, CString("t"), "a");
        append("c");
        append("d", "", "f", "g", strLong);
    };
    struct Kind {
        int nList;
        bool bCheckBoxes;
        bool bObserved;
    };
    // Covers both kinds of unsorted list, with and without an observer or check boxes, and a
    // sorted list that is observed.
    for (const Kind kind : {Kind{kSingleList, false, false}, Kind{kSingleList, false, true},
                            Kind{kMultiList, true, false}, Kind{kSortedList, false, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "list " << kind.nList << (kind.bObserved ? " shown" : ""));
        CListCtrl& list = dlg.List(kind.nList);
        if (kind.bCheckBoxes)
            list.SetExtendedStyle(LVS_EX_CHECKBOXES);
        // Brings the list to the same empty start, adds rows by the given route and returns the
        // texts, what the observer heard and what the parent heard. The changes are cleared after
        // the deletion, so that only the adding is compared.
        const auto run = [&](auto&& add) {
            list.DeleteAllItems();
            dlg.changes.clear();
            RecordingView view;
            // An unobserved run leaves the record empty, which still compares equal between the
            // two routes.
            list.SetObserver(kind.bObserved ? &view : nullptr);
            add();
            list.SetObserver(nullptr);
            std::vector<std::vector<std::string>> rows;
            for (int nRow = 0; nRow < list.GetItemCount(); ++nRow)
                rows.push_back(TextsOf(list, nRow));
            return std::make_tuple(rows, view.heard, TakeChanges());
        };
        const auto oneByOne = run([&] {
            // Each call becomes one AppendItem, with the texts forwarded so that temporaries are
            // still passed as temporaries.
            fill(
                [&](auto&&... texts) { list.AppendItem(std::forward<decltype(texts)>(texts)...); });
        });
        // Here AppendItems supplies the function that fill calls for each row.
        const auto together = run([&] { list.AppendItems(fill); });
        EXPECT_EQ(together, oneByOne);
        // A sorted list does not keep the order of adding, so the rows written out below fit the
        // unsorted kinds alone. They guard against both routes being wrong in the same way.
        if (kind.nList != kSortedList) {
            const std::string strLongBytes(strLong.str());
            EXPECT_EQ(std::get<0>(together),
                      (std::vector<std::vector<std::string>>{
                          {"b", std::string(strBytes.str()), strLongBytes, "", ""},
                          {strLongBytes, "t", "a", "", ""},
                          {"c", "", "", "", ""},
                          {"d", "", "f", "g", strLongBytes}}));
            // The list still holds the rows from the run with AppendItems. Equal bytes are not
            // enough here: the text must share its storage with strLong.
            EXPECT_TRUE(list.GetItemTextShared(0, 2).IsCopyOf(strLong));
        }
    }
}

// Texts past the third column stay with their row as rows are put before, among and after it,
// and go with it when the list is cleared.
TEST_F(ListControl, FurtherTextsMoveWithTheirRows) {
    CListCtrl& list = dlg.List(kSortedList);
    list.AppendItem("d", "", "", "d3", "d4");
    list.InsertItem(0, "b");
    EXPECT_TRUE(list.SetItemText(0, 4, "b4"));
    // The list holds "b" and "d" at this point, so "e" goes after them, "a" before and "c"
    // between. The index 0 has no effect in a sorted list.
    for (const char* text : {"e", "a", "c"})
        list.InsertItem(0, text);
    // Five rows sort before "f", so it lands at 5.
    EXPECT_EQ(list.AppendItem("f", "", "", "f3"), 5);
    const std::vector<std::vector<std::string>> expected{
        {"a", "", "", "", ""},     {"b", "", "", "", "b4"}, {"c", "", "", "", ""},
        {"d", "", "", "d3", "d4"}, {"e", "", "", "", ""},   {"f", "", "", "f3", ""}};
    for (int nRow = 0; nRow < 6; ++nRow)
        EXPECT_EQ(TextsOf(list, nRow), expected[static_cast<size_t>(nRow)]) << "row " << nRow;
    // Row 6 is one past the last and reads as empty in the further columns too.
    EXPECT_EQ(list.GetItemText(6, 3), "");

    list.DeleteAllItems();
    // "w" pushes "x" to row 1, where "b4" stood in column 4 before the clearing. A text left
    // behind would show up in one of the two rows.
    list.InsertItem(0, "x");
    list.InsertItem(0, "w");
    EXPECT_EQ(TextsOf(list, 1), (std::vector<std::string>{"x", "", "", "", ""}));
    EXPECT_EQ(TextsOf(list, 0), (std::vector<std::string>{"w", "", "", "", ""}));
}

} // namespace

// A failed allocation while the dialog sets itself up: the platform's CMemoryException leaves
// the set-up, the window layer reports it, and the dialog goes on or the program ends cleanly.
// The sanitizer build checks that nothing leaks on any of these paths.

#include "AllocationFaults.h"
#include "FaultFixture.h"

#include <memory>
#include <vector>

namespace {

using namespace testing_support;

class AllocationFault : public DialogFixture {
protected:
    void SetUp() override {
        dir.WriteDataFiles(FixtureRuneNames(), FixtureRunewords(), FixtureItemTypes());
    }
    void TearDown() override { allocation_faults::Disarm(); }
};

class DatabaseAllocationFault : public AllocationFault,
                                public ::testing::WithParamInterface<long> {};

// The database's three arrays are the only array allocations of the set-up, so the n-th array
// allocation is the n-th array of the database: rune names, runewords, item types.
TEST_F(AllocationFault, TheDatabaseArraysAreTheSetUpsOnlyArrays) {
    // Entering the folder is not the set-up: some C++ libraries allocate arrays for it.
    cwd.emplace(dir.path());
    const long before = allocation_faults::ArrayAllocations();
    ASSERT_TRUE(dlg.Create(IDD_MAIN_DIALOG));
    EXPECT_EQ(allocation_faults::ArrayAllocations() - before, 3);
}

TEST_P(DatabaseAllocationFault, IsReportedAndTheDialogGoesOnWithoutADatabase) {
    cwd.emplace(dir.path());
    allocation_faults::FailNthArrayAllocation(GetParam());
    ASSERT_TRUE(dlg.Create(IDD_MAIN_DIALOG));
    allocation_faults::Disarm();
    ASSERT_TRUE(allocation_faults::Failed());

    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Out of memory.");
    EXPECT_EQ(presenter.boxes[0].type, MB_ICONERROR);
    EXPECT_EQ(dlg.GetData(), nullptr);
    EXPECT_EQ(Runes().GetItemCount(), 0);
    EXPECT_FALSE(dlg.IsRefreshEnabled());

    // Every handler copes with the missing database.
    ExpectSafeAfterFailedSetUp(dlg, presenter);
}

TEST_P(DatabaseAllocationFault, EndsTheWholeProgramCleanly) {
    CurrentDirScope cwdScope(dir.path());
    allocation_faults::FailNthArrayAllocation(GetParam());
    EXPECT_EQ(RunProgram(presenter), 0);
    EXPECT_TRUE(allocation_faults::Failed());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Out of memory.");
    EXPECT_EQ(presenter.unendedLoops, 0);
}

std::string ArrayName(const ::testing::TestParamInfo<long>& info) {
    const char* const names[] = {"", "RuneNames", "Runewords", "ItemTypes"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(EachArray, DatabaseAllocationFault, ::testing::Values(1L, 2L, 3L),
                         ArrayName);

// Any one allocation of the set-up failing, the database object's own included, costs one
// report; the dialog stays usable with what was set up before it.
TEST_F(AllocationFault, AtAnyAllocationOfTheSetUpCostsOneReport) {
    CurrentDirScope cwdScope(dir.path());
    int cases = 0;
    int withoutDatabase = 0;
    for (long n = 1;; ++n) {
        presenter.boxes.clear();
        CRuneDlg each;
        // Counting starts when the set-up does, after the window and its controls exist.
        each.SetMessageSpy([n](const CMessage& msg) {
            if (msg.message == WM_INITDIALOG)
                allocation_faults::FailNthAllocation(n);
        });
        ASSERT_TRUE(each.Create(IDD_MAIN_DIALOG));
        allocation_faults::Disarm();
        each.SetMessageSpy(nullptr);
        if (!allocation_faults::Failed())
            break; // the set-up needs fewer than n allocations
        ++cases;
        withoutDatabase += each.GetData() == nullptr;

        UseEveryControl(each);
        ASSERT_EQ(presenter.boxes.size(), 1u) << "allocation " << n;
        ASSERT_EQ(presenter.boxes[0].text, "Out of memory.") << "allocation " << n;
    }
    EXPECT_GT(cases, withoutDatabase);
    EXPECT_GT(withoutDatabase, 0);
}

// A view that keeps a note of every check-box change, as a presenter would, and so allocates
// in the middle of a shortcut's run of check boxes.
class NoteTakingView : public CListCtrlObserver {
public:
    void OnItemStateChanged(CListCtrl&, int nRow, UINT, UINT) override {
        notes.push_back(std::make_unique<int>(nRow));
    }
    std::vector<std::unique_ptr<int>> notes;
};

// Memory running out while a shortcut holds rebuilding off is reported, and rebuilding comes
// back on: the next click rebuilds the list.
TEST_F(AllocationFault, InAShortcutLeavesRebuildingOn) {
    CreateDialogIn(dir.path());
    ASSERT_TRUE(dlg.IsRefreshEnabled());
    for (const int id : {IDC_ALL_RUNES, IDC_ALL_ITEMS}) {
        const int list = id == IDC_ALL_RUNES ? IDC_RUNE_LIST : IDC_ITEM_LIST;
        NoteTakingView view;
        dlg.GetDlgItem(list)->SetObserver(&view);
        presenter.boxes.clear();
        allocation_faults::FailNthAllocation(2);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        allocation_faults::Disarm();
        dlg.GetDlgItem(list)->SetObserver(nullptr);
        ASSERT_TRUE(allocation_faults::Failed()) << id;
        ASSERT_EQ(presenter.boxes.size(), 1u) << id;
        EXPECT_EQ(presenter.boxes[0].text, "Out of memory.") << id;
        EXPECT_TRUE(dlg.IsRefreshEnabled()) << id;
    }

    // The fault cut both shortcuts short after their first row; a user's own clicks finish them.
    UseEveryControl(dlg);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALL_RUNES, BN_CLICKED), 0);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ALL_ITEMS, BN_CLICKED), 0);
    EXPECT_GT(static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_RUNEWORD_LIST))->GetItemCount(), 0);
}

// A view that counts the rows it was told are coming and those that came: a toolkit's model
// must hear of them in pairs.
class PairCountingView : public CListCtrlObserver {
public:
    void OnRowAboutToBeInserted(CListCtrl&, int) override { ++announced; }
    void OnRowInserted(CListCtrl&, int) override { ++inserted; }
    int announced = 0;
    int inserted = 0;
};

// Memory running out while a list makes room for one more row leaves the list as it was, and
// its presenter heard of no row.
TEST_F(AllocationFault, ARowWithoutRoomIsNeitherAnnouncedNorAdded) {
    CreateDialogIn(dir.path());
    auto& words = *static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_RUNEWORD_LIST));
    const int nFirst = words.GetItemCount();
    PairCountingView view;
    words.SetObserver(&view);
    const CString strText("row");
    bool bFailed = false;
    // Rows go in until one needs more room than the list has.
    for (int n = 0; n < 1000 && !bFailed; ++n) {
        const int nBefore = words.GetItemCount();
        allocation_faults::FailNthAllocation(1);
        try {
            words.InsertItem(nBefore, strText);
        } catch (...) {
            bFailed = true;
        }
        allocation_faults::Disarm();
        EXPECT_EQ(words.GetItemCount(), bFailed ? nBefore : nBefore + 1);
    }
    words.SetObserver(nullptr);
    ASSERT_TRUE(bFailed);
    EXPECT_EQ(view.announced, view.inserted);
    EXPECT_EQ(view.inserted, words.GetItemCount() - nFirst);
}

// The same for a row put before one with a text past the third column, whose texts then move
// along with it: whichever room runs out, the rows' own or their further texts', the list is as
// it was and the row after it still has its text.
TEST_F(AllocationFault, ARowBeforeOneWithFurtherTextsWithoutRoomIsNeitherAnnouncedNorAdded) {
    CreateDialogIn(dir.path());
    auto& words = *static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_RUNEWORD_LIST));
    words.AppendItem("last", "", "", "fourth");
    PairCountingView view;
    words.SetObserver(&view);
    const CString strText("row");
    int nFailures = 0;
    for (int n = 0; n < 300; ++n) {
        // The first allocation of the insertion fails, then the second, then none.
        for (const long nth : {1L, 2L, 0L}) {
            const int nBefore = words.GetItemCount();
            if (nth)
                allocation_faults::FailNthAllocation(nth);
            bool bFailed = false;
            try {
                words.InsertItem(0, strText);
            } catch (...) {
                bFailed = true;
            }
            allocation_faults::Disarm();
            EXPECT_EQ(words.GetItemCount(), bFailed ? nBefore : nBefore + 1);
            EXPECT_EQ(words.GetItemText(words.GetItemCount() - 1, 3), "fourth");
            if (!bFailed)
                break;
            ++nFailures;
        }
    }
    words.SetObserver(nullptr);
    EXPECT_GT(nFailures, 1);
    EXPECT_EQ(view.announced, view.inserted);
    EXPECT_EQ(words.GetItemText(0, 0), "row");
}

} // namespace

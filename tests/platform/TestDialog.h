#pragma once

#include "CDialog.h"
#include "CListCtrl.h"
#include "Controls.h"
#include "Exceptions.h"
#include "Resources.h"

#include <functional>
#include <vector>

// Controls of the platform tests' own dialog template.
enum TestControl : int {
    kSingleList = 100, // report view, single selection
    kSortedList = 101, // report view, sorted
    kMultiList = 102,  // report view, several selections
    kButton = 103,
    kThrowingButton = 104,
    kEdit = 105,
};
inline constexpr UINT kTestDialog = 7;

// A dialog that records what its lists tell it and can act on each notification.
class TestDialog : public CDialog {
public:
    TestDialog() : CDialog(kTestDialog) {}

    CListCtrl& List(int nID) { return *static_cast<CListCtrl*>(GetDlgItem(nID)); }

    std::vector<NMLISTVIEW> changes;
    std::function<void(const NMLISTVIEW&)> onChange;
    int clicks = 0;

    DECLARE_MESSAGE_MAP()

private:
    void OnListChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnButton() { ++clicks; }
    void OnThrowingButton() { throw CFileException(CFileException::hardIO, "broken.txt", 5); }
};

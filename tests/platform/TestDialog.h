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

// Controls of the dialog the dialog manager's rules are tried on, in its tab order.
enum KeysControl : int {
    kKeysLabel = 200,    // "&Runes", the label of the list after it
    kKeysRunes = 201,    // list mode, check boxes
    kKeysWords = 202,    // report view, two columns
    kKeysAll = 203,      // "&All", its letter shared with "&Apply"
    kKeysApply = 204,    // "&Apply"
    kKeysCommon = 205,   // "&Common"
    kKeysDisabled = 206, // "&Dull", disabled
    kKeysHidden = 207,   // "&Hidden", not shown
    kKeysEdit = 208,     // a text box
    kKeysNoStop = 209,   // "&Quiet", no tab stop
};
inline constexpr UINT kKeysDialog = 8;

// A dialog that records the commands it hears; it never ends.
class KeysDialog : public CDialog {
public:
    KeysDialog() : CDialog(kKeysDialog) {}

    CListCtrl& List(int nID) { return *static_cast<CListCtrl*>(GetDlgItem(nID)); }

    std::vector<int> commands;

    DECLARE_MESSAGE_MAP()

protected:
    void OnOK() override { commands.push_back(IDOK); }
    void OnCancel() override { commands.push_back(IDCANCEL); }

private:
    void OnAll() { commands.push_back(kKeysAll); }
    void OnApply() { commands.push_back(kKeysApply); }
    void OnCommon() { commands.push_back(kKeysCommon); }
    void OnQuiet() { commands.push_back(kKeysNoStop); }
    void OnHelp() { commands.push_back(static_cast<int>(ID_HELP)); }
};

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

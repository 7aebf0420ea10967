/*
 * Supplies the platform tests with two dialog templates and with the message maps that carry their
 * controls' notifications to the handlers. The templates are constant tables, and
 * AfxGetModuleResources hands them out as the module's resources. List changes end in one shared
 * handler, which records them and then lets the running test react.
 */
#include "TestDialog.h"

#include "WindowStyles.h"

#include <array>

namespace {

constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT;

// The size is written out, so an entry removed without lowering it would leave an empty item at
// the end instead of failing to compile. WindowLayerTest.cpp also counts on six controls.
constexpr std::array<DialogItemTemplate, 6> kItems{{
    {WC_LISTVIEW, kSingleList, "", 0, 0, 100, 100, kList | LVS_SINGLESEL, 0},
    {WC_LISTVIEW, kSortedList, "", 0, 0, 100, 100, kList | LVS_SORTASCENDING, 0},
    {WC_LISTVIEW, kMultiList, "", 0, 0, 100, 100, kList, 0},
    {WC_BUTTON, kButton, "&Press", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0},
    {WC_BUTTON, kThrowingButton, "&Fail", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0},
    {WC_EDIT, kEdit, "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0},
}};

constexpr DWORD kStop = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// The order matters: it is the tab order, and the label stands directly before the list it names.
// Items that lack a style of kStop spell their styles out: the hidden button has no WS_VISIBLE,
// the quiet one no WS_TABSTOP.
constexpr std::array<DialogItemTemplate, 11> kKeysItems{{
    {WC_STATIC, kKeysLabel, "&Runes", 0, 0, 40, 10, WS_CHILD | WS_VISIBLE, 0},
    {WC_LISTVIEW, kKeysRunes, "List1", 0, 10, 100, 100, kStop | LVS_LIST | LVS_SINGLESEL, 0,
     "Rune list"},
    {WC_LISTVIEW, kKeysWords, "List1", 100, 10, 100, 100, kStop | LVS_REPORT | LVS_SINGLESEL, 0,
     "Runeword list"},
    {WC_BUTTON, kKeysAll, "&All", 200, 0, 40, 10, kStop, 0},
    {WC_BUTTON, kKeysApply, "&Apply", 200, 10, 40, 10, kStop, 0},
    {WC_BUTTON, kKeysCommon, "&Common", 200, 20, 40, 10, kStop, 0},
    {WC_BUTTON, kKeysDisabled, "&Dull", 200, 30, 40, 10, kStop | WS_DISABLED, 0},
    {WC_BUTTON, kKeysHidden, "&Hidden", 200, 40, 40, 10, WS_CHILD | WS_TABSTOP, 0},
    {WC_EDIT, kKeysEdit, "", 200, 50, 40, 10, kStop, 0, "Notes"},
    {WC_BUTTON, kKeysNoStop, "&Quiet", 200, 60, 40, 10, WS_CHILD | WS_VISIBLE, 0},
    {WC_BUTTON, IDOK, "E&xit", 200, 70, 40, 10, kStop | BS_DEFPUSHBUTTON, 0},
}};

constexpr std::array<DialogTemplate, 2> kDialogs{{
    {kTestDialog, "Test", 0, 0, 200, 100, WS_POPUP | WS_CAPTION, 0, "MS Sans Serif", 8, kItems},
    {kKeysDialog, "Keys", 0, 0, 250, 120, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, "MS Sans Serif", 8,
     kKeysItems},
}};

} // namespace

// The platform tests' module resources, in place of the empty default.
const ResourceTable& AfxGetModuleResources() {
    // Static because callers receive a reference, which has to stay valid after the return.
    static const ResourceTable table{kDialogs, {}, nullptr};
    return table;
}

// The three lists share a handler, so a test tells them apart by the sender's ID in the recorded
// header.
BEGIN_MESSAGE_MAP(TestDialog, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, kSingleList, &TestDialog::OnListChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, kSortedList, &TestDialog::OnListChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, kMultiList, &TestDialog::OnListChanged)
    ON_BN_CLICKED(kButton, &TestDialog::OnButton)
    ON_BN_CLICKED(kThrowingButton, &TestDialog::OnThrowingButton)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(KeysDialog, CDialog)
    ON_BN_CLICKED(kKeysAll, &KeysDialog::OnAll)
    ON_BN_CLICKED(kKeysApply, &KeysDialog::OnApply)
    ON_BN_CLICKED(kKeysCommon, &KeysDialog::OnCommon)
    ON_BN_CLICKED(kKeysNoStop, &KeysDialog::OnQuiet)
    ON_COMMAND(ID_HELP, &KeysDialog::OnHelp)
END_MESSAGE_MAP()

void TestDialog::OnListChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    // The cast holds because NMLISTVIEW begins with an NMHDR and the map binds this handler to
    // LVN_ITEMCHANGED alone.
    const auto& nm = *reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // Recorded before the callback runs, so the callback finds its own change in the list, and
    // changes it sets off itself are added after this one.
    changes.push_back(nm);
    if (onChange)
        onChange(nm);
    *pResult = 0;
}

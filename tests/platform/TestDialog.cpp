#include "TestDialog.h"

#include "WindowStyles.h"

#include <array>

namespace {

constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT;

constexpr std::array<DialogItemTemplate, 6> kItems{{
    {WC_LISTVIEW, kSingleList, "", 0, 0, 100, 100, kList | LVS_SINGLESEL, 0},
    {WC_LISTVIEW, kSortedList, "", 0, 0, 100, 100, kList | LVS_SORTASCENDING, 0},
    {WC_LISTVIEW, kMultiList, "", 0, 0, 100, 100, kList, 0},
    {WC_BUTTON, kButton, "&Press", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0},
    {WC_BUTTON, kThrowingButton, "&Fail", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0},
    {WC_EDIT, kEdit, "", 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 0},
}};

constexpr std::array<DialogTemplate, 1> kDialogs{{
    {kTestDialog, "Test", 0, 0, 200, 100, WS_POPUP | WS_CAPTION, 0, "MS Sans Serif", 8, kItems},
}};

} // namespace

// The platform tests' module resources, in place of the empty default.
const ResourceTable& AfxGetModuleResources() {
    static const ResourceTable table{kDialogs, {}, nullptr};
    return table;
}

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
    ON_NOTIFY(LVN_ITEMCHANGED, kSingleList, &TestDialog::OnListChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, kSortedList, &TestDialog::OnListChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, kMultiList, &TestDialog::OnListChanged)
    ON_BN_CLICKED(kButton, &TestDialog::OnButton)
    ON_BN_CLICKED(kThrowingButton, &TestDialog::OnThrowingButton)
END_MESSAGE_MAP()

void TestDialog::OnListChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto& nm = *reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    changes.push_back(nm);
    if (onChange)
        onChange(nm);
    *pResult = 0;
}

// The rows the headless dialog lists after a user's steps, for the browser tests to compare the
// page with. Run in a folder of data files; each argument is one step:
//   rune:NAME  item:NAME  button:CAPTION (without its '&')  select:ROW
// Prints the runeword list, one row a line, its cells separated by tabs, then the description.

#include "CListCtrl.h"
#include "CWinApp.h"
#include "DisplayText.h"
#include "RuneDlg.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

CListCtrl& List(CRuneDlg& dlg, int nID) {
    return *static_cast<CListCtrl*>(dlg.GetDlgItem(nID));
}

int RowNamed(const CListCtrl& list, const std::string& name) {
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemText(row, 0) == name.c_str())
            return row;
    }
    return -1;
}

bool Step(CRuneDlg& dlg, std::string_view step) {
    const size_t colon = step.find(':');
    if (colon == std::string_view::npos)
        return false;
    const std::string_view kind = step.substr(0, colon);
    const std::string value(step.substr(colon + 1));
    if (kind == "rune" || kind == "item") {
        CListCtrl& list = List(dlg, kind == "rune" ? IDC_RUNE_LIST : IDC_ITEM_LIST);
        const int row = RowNamed(list, value);
        return row >= 0 && list.SetCheck(row, list.GetCheck(row) ? FALSE : TRUE);
    }
    if (kind == "select") {
        const int row = std::stoi(value);
        return List(dlg, IDC_RUNEWORD_LIST)
            .SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    if (kind == "button") {
        for (CWnd* pWnd : dlg.GetChildren()) {
            if (pWnd->GetWindowClass() == WC_BUTTON &&
                WithoutMnemonic(pWnd->GetWindowText().str()) == value) {
                pWnd->SendMessage(BM_CLICK);
                return true;
            }
        }
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    CRuneDlg dlg;
    if (!dlg.Create(IDD_MAIN_DIALOG))
        return 1;
    for (int i = 1; i < argc; ++i) {
        if (!Step(dlg, argv[i])) {
            std::fprintf(stderr, "cannot take step %s\n", argv[i]);
            return 2;
        }
    }
    const CListCtrl& words = List(dlg, IDC_RUNEWORD_LIST);
    for (int row = 0; row < words.GetItemCount(); ++row) {
        std::string line;
        for (int col = 0; col < words.GetColumnCount(); ++col)
            line += (col ? "\t" : "") + ToUtf8(ShownText(words.GetItemText(row, col).str()));
        std::printf("%s\n", line.c_str());
    }
    std::printf("--\n%s\n", ToUtf8(ShownText(dlg.GetDlgItem(IDC_DESCRIPTION)->GetWindowText().str(),
                                             TextLines::Multiline))
                                .c_str());
    return 0;
}

// A page of the layer's own, for the browser tests of what the program's dialog cannot be made
// to do on purpose: a handler that fails while the dialog runs, reported in a box from inside
// the window layer, after which the dialog goes on. Its buttons have no tab stop, as a
// template may leave them, and still take clicks. It also shows a box deep inside handlers:
// from a handler that another handler's message started, so that such a stack must be able to
// suspend and resume. Its lists are filled again with some rows gone and others new at once,
// which the program's lists never are: ticks, the selection and the focus stay on the rows
// that stay.

#include "CDialog.h"
#include "CListCtrl.h"
#include "CWinApp.h"
#include "Exceptions.h"
#include "MessageMap.h"
#include "Messages.h"
#include "Resources.h"
#include "WindowStyles.h"

#include <array>
#include <cerrno>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr UINT kFailingDialog = 1;
constexpr int kCount = 10;
constexpr int kFail = 11;
constexpr int kCounter = 12;
constexpr int kNestedFail = 13;
constexpr int kRefill = 14;
constexpr int kKinds = 15;
constexpr int kNotes = 16;
constexpr DWORD kPlainButton = WS_CHILD | WS_VISIBLE;
constexpr DWORD kList = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL;

constexpr std::array<DialogItemTemplate, 8> kItems{{
    {WC_BUTTON, kCount, "&Count", 10, 10, 60, 14, kPlainButton, 0},
    {WC_BUTTON, kFail, "&Fail", 80, 10, 60, 14, kPlainButton, 0},
    {WC_BUTTON, kNestedFail, "&Box from within", 10, 50, 60, 14, kPlainButton, 0},
    {WC_EDIT, kCounter, "0", 10, 30, 130, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_READONLY, 0,
     "Count"},
    {WC_BUTTON, IDOK, "OK", 80, 50, 60, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
     0},
    {WC_BUTTON, kRefill, "&Refill", 150, 10, 50, 14, kPlainButton, 0},
    {WC_LISTVIEW, kKinds, "", 10, 70, 60, 70, kList | LVS_NOCOLUMNHEADER, WS_EX_CLIENTEDGE,
     "Kinds"},
    {WC_LISTVIEW, kNotes, "", 80, 70, 120, 70, kList, WS_EX_CLIENTEDGE, "Notes"},
}};

constexpr std::array<DialogTemplate, 1> kDialogs{{
    {kFailingDialog, "Failing handler", 0, 0, 210, 150, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
     "MS Sans Serif", 8, kItems},
}};

class FailingDialog : public CDialog {
public:
    FailingDialog() : CDialog(kFailingDialog) {}

    DECLARE_MESSAGE_MAP()

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CListCtrl& kinds = List(kKinds);
        kinds.InsertColumn(0, "", LVCFMT_LEFT);
        kinds.SetColumnWidth(0, 55);
        kinds.SetExtendedStyle(LVS_EX_CHECKBOXES);
        CListCtrl& notes = List(kNotes);
        notes.InsertColumn(0, "Name", LVCFMT_LEFT);
        notes.InsertColumn(1, "Note", LVCFMT_LEFT);
        notes.SetColumnWidth(0, 40);
        notes.SetColumnWidth(1, 70);
        OnRefill();
        return TRUE;
    }

private:
    void OnCount() { GetDlgItem(kCounter)->SetWindowText(CString(std::to_string(++m_nCount))); }
    void OnFail() { throw CFileException(CFileException::hardIO, ".\\broken.txt", EIO); }
    // The failing handler runs inside this one, which goes on after its box.
    void OnNestedFail() {
        SendMessage(WM_COMMAND, MAKEWPARAM(kFail, BN_CLICKED), 0);
        OnCount();
    }

    CListCtrl& List(int nID) { return *static_cast<CListCtrl*>(GetDlgItem(nID)); }

    // Each press shows the other set of rows: some rows stay, some go, some come between them;
    // the first new row begins with a byte-order mark and holds a character beyond 16 bits.
    void OnRefill() {
        m_bOtherSet = !m_bOtherSet;
        const std::vector<std::string> kinds =
            m_bOtherSet ? std::vector<std::string>{"Alpha", "Beta", "Gamma", "Delta"}
                        : std::vector<std::string>{"Alpha",
                                                   "\xEF\xBB\xBF\xC3\x9C"
                                                   "ber \xF0\x9F\x9C\x80",
                                                   "Gamma", "Delta", "Zeta"};
        CListCtrl& list = List(kKinds);
        std::map<std::string, UINT> states;
        for (int nRow = 0; nRow < list.GetItemCount(); ++nRow) {
            states[std::string(list.GetItemText(nRow, 0).str())] =
                list.GetItemState(nRow, LVIS_SELECTED | LVIS_FOCUSED) |
                (list.GetCheck(nRow) == TRUE ? kTicked : 0);
        }
        list.DeleteAllItems();
        for (const std::string& kind : kinds) {
            const int nRow = list.InsertItem(list.GetItemCount(), CString(kind));
            const UINT nState = states[kind];
            list.SetCheck(nRow, (nState & kTicked) != 0);
            list.SetItemState(nRow, nState & (LVIS_SELECTED | LVIS_FOCUSED),
                              LVIS_SELECTED | LVIS_FOCUSED);
        }
        const std::string longNote = "a note far longer than its column is wide";
        const std::vector<std::pair<std::string, std::string>> notes =
            m_bOtherSet
                ? std::vector<std::pair<std::string, std::string>>{{"One", "short"},
                                                                   {"Two", longNote}}
                : std::vector<std::pair<std::string, std::string>>{
                      {"One", "short"}, {"Three", "another " + longNote}, {"Two", longNote}};
        CListCtrl& table = List(kNotes);
        table.DeleteAllItems();
        for (const auto& [name, note] : notes) {
            const int nRow = table.InsertItem(table.GetItemCount(), CString(name));
            table.SetItemText(nRow, 1, CString(note));
        }
    }

    // A tick kept beside the list's own states while its rows are made again.
    static constexpr UINT kTicked = 1u << 31;

    int m_nCount = 0;
    bool m_bOtherSet = false;
};

BEGIN_MESSAGE_MAP(FailingDialog, CDialog)
    ON_BN_CLICKED(kCount, &FailingDialog::OnCount)
    ON_BN_CLICKED(kFail, &FailingDialog::OnFail)
    ON_BN_CLICKED(kNestedFail, &FailingDialog::OnNestedFail)
    ON_BN_CLICKED(kRefill, &FailingDialog::OnRefill)
END_MESSAGE_MAP()

class FailingApp : public CWinApp {
public:
    FailingApp() : CWinApp("Failing page") {}
    BOOL InitInstance() override {
        FailingDialog dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();
        return FALSE;
    }
};

FailingApp theApp;

} // namespace

const ResourceTable& AfxGetModuleResources() {
    static const ResourceTable table{kDialogs, {}, nullptr};
    return table;
}

// A page of the layer's own, for the browser tests of what the program's dialog cannot be made
// to do on purpose: a handler that fails while the dialog runs, reported in a box from inside
// the window layer, after which the dialog goes on. Its buttons have no tab stop, as a
// template may leave them, and still take clicks. It also shows a box deep inside handlers:
// from a handler that another handler's message started, so that such a stack must be able to
// suspend and resume.

#include "CDialog.h"
#include "CWinApp.h"
#include "Exceptions.h"
#include "MessageMap.h"
#include "Messages.h"
#include "Resources.h"
#include "WindowStyles.h"

#include <array>
#include <cerrno>

namespace {

constexpr UINT kFailingDialog = 1;
constexpr int kCount = 10;
constexpr int kFail = 11;
constexpr int kCounter = 12;
constexpr int kNestedFail = 13;
constexpr DWORD kPlainButton = WS_CHILD | WS_VISIBLE;

constexpr std::array<DialogItemTemplate, 5> kItems{{
    {WC_BUTTON, kCount, "&Count", 10, 10, 60, 14, kPlainButton, 0},
    {WC_BUTTON, kFail, "&Fail", 80, 10, 60, 14, kPlainButton, 0},
    {WC_BUTTON, kNestedFail, "&Box from within", 10, 50, 60, 14, kPlainButton, 0},
    {WC_EDIT, kCounter, "0", 10, 30, 130, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_READONLY, 0,
     "Count"},
    {WC_BUTTON, IDOK, "OK", 80, 50, 60, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
     0},
}};

constexpr std::array<DialogTemplate, 1> kDialogs{{
    {kFailingDialog, "Failing handler", 0, 0, 150, 70, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
     "MS Sans Serif", 8, kItems},
}};

class FailingDialog : public CDialog {
public:
    FailingDialog() : CDialog(kFailingDialog) {}

    DECLARE_MESSAGE_MAP()

private:
    void OnCount() { GetDlgItem(kCounter)->SetWindowText(CString(std::to_string(++m_nCount))); }
    void OnFail() { throw CFileException(CFileException::hardIO, ".\\broken.txt", EIO); }
    // The failing handler runs inside this one, which goes on after its box.
    void OnNestedFail() {
        SendMessage(WM_COMMAND, MAKEWPARAM(kFail, BN_CLICKED), 0);
        OnCount();
    }

    int m_nCount = 0;
};

BEGIN_MESSAGE_MAP(FailingDialog, CDialog)
    ON_BN_CLICKED(kCount, &FailingDialog::OnCount)
    ON_BN_CLICKED(kFail, &FailingDialog::OnFail)
    ON_BN_CLICKED(kNestedFail, &FailingDialog::OnNestedFail)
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

/*
 * Registers the one application object in its constructor and takes it from start to exit code:
 * AfxWinMain fetches it, fills in a missing name, then calls InitInstance and, if that succeeds,
 * Run.
 */
#include "CWinApp.h"

#include "CWnd.h"
#include "Presenter.h"
#include "Resources.h"
#include "os/FileSystem.h"

#include <cassert>

namespace {
// The one application object, as the platform keeps it.
CWinApp* g_pApp = nullptr;
} // namespace

CWinApp::CWinApp(const char* pszAppName) : m_strAppName(pszAppName) {
    assert(!g_pApp && "only one application object may exist");
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this)
        g_pApp = nullptr;
}

CWinApp* AfxGetApp() {
    return g_pApp;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

int CWinApp::Run() {
    // Everything runs in modal dialogs; with no window left there is nothing to wait for.
    return ExitInstance();
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    // The handle is the resource id itself, so no icon object is made here.
    return AfxFindIcon(nIDResource) ? static_cast<HICON>(nIDResource) : 0;
}

void CWinApp::OnHelp() {
    if (m_pPresenter)
        m_pPresenter->ShowHelp(m_strHelpFilePath);
}

int AfxWinMain(int argc, char* argv[]) {
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    // A name given to the constructor stays; argc may be 0 and argv[0] null.
    if (pApp->m_strAppName.IsEmpty() && argc > 0 && argv[0])
        pApp->m_strAppName = os::FileStem(argv[0]);
    if (!pApp->InitInstance()) {
        // InitInstance may have set a main window before it failed.
        if (pApp->m_pMainWnd)
            pApp->m_pMainWnd->DestroyWindow();
        return pApp->ExitInstance();
    }
    return pApp->Run();
}

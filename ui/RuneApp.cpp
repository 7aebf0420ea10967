#include "RuneApp.h"

#include "RuneDlg.h"

BEGIN_MESSAGE_MAP(CRuneApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

BOOL CRuneApp::InitInstance() {
    CRuneDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The dialog has ended: return FALSE so that the program ends rather than waiting for more.
    return FALSE;
}

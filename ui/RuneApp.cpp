#include "RuneApp.h"

#include "RuneDlg.h"

#include <array>

const CMessageMap* CRuneApp::GetThisMessageMap() {
    static constexpr std::array entries{
        OnCommandEntry<&CWinApp::OnHelp>(0, ID_HELP),
    };
    static const CMessageMap map{CWinApp::GetThisMessageMap(), entries};
    return &map;
}

BOOL CRuneApp::InitInstance() {
    CRuneDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The dialog has ended: return FALSE so that the program ends rather than waiting for more.
    return FALSE;
}

#include "MessageBox.h"

#include "CWinApp.h"
#include "Presenter.h"

#include <cstdio>
#include <string>

int MessageBoxA(HWND hOwner, const char* pszText, const char* pszCaption, UINT nType) {
    if (const CWinApp* pApp = AfxGetApp(); pApp && pApp->GetPresenter())
        return pApp->GetPresenter()->MessageBox(hOwner, pszText, pszCaption, nType);
    std::string line = pszCaption ? pszCaption : "";
    line += ": ";
    line += pszText ? pszText : "";
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return IDOK;
}

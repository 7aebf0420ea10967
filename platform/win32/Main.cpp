// The program a user starts on Windows: the presenter on the application object, help pointed
// at the page beside the executable, and the application run through AfxWinMain.

#include "CWinApp.h"
#include "NativeDialog.h"
#include "Win32Presenter.h"

int main(int argc, char* argv[]) {
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    Win32Presenter presenter;
    pApp->SetPresenter(&presenter);
    const std::string helpFile = native::ExecutableFolder() + "help\\index.html";
    if (native::FileExists(helpFile))
        pApp->m_strHelpFilePath = CString(helpFile);
    const int nExitCode = AfxWinMain(argc, argv);
    pApp->SetPresenter(nullptr);
    return nExitCode;
}

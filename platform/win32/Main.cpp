// The program a user starts on Windows: the presenter on the application object, help pointed
// at the page beside the executable, and the application run through AfxWinMain.

#include "CWinApp.h"
#include "NativeDialog.h"
#include "Win32Presenter.h"

#include <filesystem>
#include <system_error>

int main(int argc, char* argv[]) {
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    Win32Presenter presenter;
    pApp->SetPresenter(&presenter);
    const std::string helpFile = native::ExecutableFolder() + "help\\index.html";
    std::error_code error;
    if (std::filesystem::exists(helpFile, error))
        pApp->m_strHelpFilePath = CString(helpFile);
    const int nExitCode = AfxWinMain(argc, argv);
    pApp->SetPresenter(nullptr);
    return nExitCode;
}

// The program in a web page: the platform's entry point, started by the page. The program runs
// as on the desktop, in the working folder it was given; when its dialog ends the page offers
// to start it again, and the user's own files start it again in a fresh folder of theirs.

#include "CWinApp.h"
#include "PageBridge.h"
#include "WebPresenter.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Where an installed program keeps its help page: <prefix>/share/<name>/help/index.html beside
// <prefix>/bin/<name>; the page's file system is laid out the same way.
std::string FindHelpFile(const std::filesystem::path& executable, const std::string& appName) {
    if (appName.empty())
        return {};
    const std::filesystem::path page =
        executable.parent_path().parent_path() / "share" / appName / "help" / "index.html";
    std::error_code error;
    return std::filesystem::is_regular_file(page, error) ? page.string() : std::string();
}

void EnterFolder(int nFolder) {
    std::error_code error;
    std::filesystem::current_path("/data-" + std::to_string(nFolder), error);
}

} // namespace

int main(int argc, char* argv[]) {
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return 1;
    WebPresenter presenter;
    pApp->SetPresenter(&presenter);
    const std::filesystem::path executable = argc > 0 && argv[0] ? argv[0] : "";
    if (pApp->m_strAppName.IsEmpty())
        pApp->m_strAppName = CString(executable.stem().string());
    pApp->m_strHelpFilePath =
        CString(FindHelpFile(executable, std::string(pApp->m_strAppName.str())));

    for (;;) {
        AfxWinMain(argc, argv);
        int nFolder = presenter.TakeRequestedFolder();
        if (nFolder == 0)
            nFolder = web_await_restart();
        if (nFolder > 0)
            EnterFolder(nFolder);
    }
}

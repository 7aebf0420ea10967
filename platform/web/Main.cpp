// The program in a web page: the platform's entry point, started by the page. The program runs
// as on the desktop, in the working folder it was given; when its dialog ends the page offers
// to start it again, and the user's own files start it again in a fresh folder of theirs.

#include "CWinApp.h"
#include "PageBridge.h"
#include "WebPresenter.h"
#include "os/FileSystem.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// The folder a path is in, as the path names it: "/usr/bin" for "/usr/bin/tavorin", "/" for
// "/tavorin", "" for a bare name. The page's paths have '/' between their parts. Worked out on
// the text: the C++ library's path class would be some thirty functions for the browser to
// compile before the program's first line of its own.
std::string_view ParentFolder(std::string_view path) {
    const size_t nLast = path.find_last_of('/');
    if (nLast == std::string_view::npos)
        return {};
    const size_t nKept = path.find_last_not_of('/', nLast);
    return nKept == std::string_view::npos ? path.substr(0, 1) : path.substr(0, nKept + 1);
}

// Where an installed program keeps its help page: <prefix>/share/<name>/help/index.html beside
// <prefix>/bin/<name>; the page's file system is laid out the same way.
std::string FindHelpFile(std::string_view executable, const std::string& appName) {
    if (appName.empty())
        return {};
    std::string page(ParentFolder(ParentFolder(executable)));
    if (!page.empty() && page.back() != '/')
        page += '/';
    page += "share/" + appName + "/help/index.html";
    return os::IsRegularFile(page) ? page : std::string();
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
    const std::string executable = argc > 0 && argv[0] ? argv[0] : "";
    if (pApp->m_strAppName.IsEmpty())
        pApp->m_strAppName = CString(os::FileStem(executable));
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

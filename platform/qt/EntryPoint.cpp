#include "EntryPoint.h"

#include "CWinApp.h"
#include "DisplayCheck.h"
#include "HelpFile.h"
#include "QtPresenter.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The executable's name, which names the program in what it says before its window opens.
std::string g_programName;
// The display Qt is about to connect to, for the message when it cannot.
std::string g_displayName;

void failToStart(const std::string& reason) {
    const std::string line =
        (g_programName.empty() ? std::string() : g_programName + ": ") + reason + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

// While Qt connects to the display its complaints would come on top of ours, and a failure
// there would end in abort(); this turns the failure into our one line and a plain exit.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        failToStart("cannot open the display" + g_displayName);
        std::_Exit(1);
    }
}

} // namespace

int runOnScreen(int argc, char* argv[], const std::function<void()>& onStarted) {
    if (argc > 0 && argv[0])
        g_programName = std::filesystem::path(argv[0]).filename().string();
    const DisplayEnvironment environment = DisplayEnvironment::fromProcess();
    if (const auto reason = missingDisplay(environment)) {
        failToStart(*reason);
        return 1;
    }
    if (!environment.strDisplay.empty())
        g_displayName = " " + environment.strDisplay;

    // The program takes no command line: Qt is handed the program's name alone, so that none of
    // its own options (-reverse, -qwindowtitle, -platform, ...) act. The environment still
    // chooses the platform plugin.
    std::string programPath = argc > 0 && argv[0] ? argv[0] : "";
    int qtArgc = 1;
    std::array<char*, 2> qtArgv{programPath.data(), nullptr};

    const QtMessageHandler previousHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication app(qtArgc, qtArgv.data());
    qInstallMessageHandler(previousHandler);

    CWinApp* pApp = AfxGetApp();
    if (!pApp) {
        failToStart("no application object");
        return 1;
    }
    QtPresenter presenter;
    pApp->SetPresenter(&presenter);
    // The application is named after its executable unless it names itself.
    if (pApp->m_strAppName.IsEmpty())
        pApp->m_strAppName = CString(
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString());
    const QString helpFile =
        findHelpFile(QCoreApplication::applicationDirPath(),
                     QString::fromStdString(std::string(pApp->m_strAppName.str())));
    pApp->m_strHelpFilePath = CString(QFile::encodeName(helpFile).toStdString());
    if (onStarted)
        onStarted();

    const int nExitCode = AfxWinMain(qtArgc, qtArgv.data());
    pApp->SetPresenter(nullptr);
    return nExitCode;
}

/*
 * Checks that F1 in the dialog sends the help command and opens the application's help path as a
 * file URL, and that findHelpFile locates an installed help page. UrlCatcher takes over the "file"
 * scheme for the length of a test, so the URL is recorded and no browser starts.
 */
#include "HelpFile.h"
#include "QtDialogFixture.h"

#include <QDesktopServices>
#include <QDir>

#include <fstream>

namespace {

using namespace testing_support;
using namespace Qt::StringLiterals;

// Stands in for the user's browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Qt calls the handler by its name through the meta-object, so "open" has to remain a slot
    // with this spelling.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class Help : public QtDialogFixture {
protected:
    void SetUp() override {
        // The application object outlives the test, so its path is saved here and put back in
        // TearDown.
        m_previous = AfxGetApp()->m_strHelpFilePath;
        AfxGetApp()->m_strHelpFilePath = (dir.path() / "help.html").string();
    }
    void TearDown() override { AfxGetApp()->m_strHelpFilePath = m_previous; }

    UrlCatcher browser;
    CString m_previous;
};

TEST_F(Help, F1OpensTheApplicationsHelpFileThroughItsHelpCommand) {
    Open();
    std::vector<int> commands;
    // Set after opening, so only messages caused by the key press are recorded. The low word of
    // wParam holds the command's identifier.
    dlg.SetMessageSpy([&](const CMessage& msg) {
        if (msg.message == WM_COMMAND)
            commands.push_back(static_cast<int>(LOWORD(msg.wParam)));
    });
    Key(Qt::Key_F1);
    EXPECT_EQ(commands, std::vector<int>{static_cast<int>(ID_HELP)});
    // Must stop the test on failure, because the next check reads the first element.
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0],
              QUrl::fromLocalFile(QString::fromStdString((dir.path() / "help.html").string())));
}

TEST_F(Help, F1WithAModifierIsNotHelp) {
    Open();
    Key(Qt::Key_F1, Qt::ShiftModifier);
    Key(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(browser.opened.empty());
}

TEST(HelpFile, IsFoundInTheDataFolderBesideTheProgramNamedAfterIt) {
    const TempDir prefix;
    std::filesystem::create_directories(prefix.path() / "bin");
    const QString bin = QString::fromStdString((prefix.path() / "bin").string());

    EXPECT_EQ(findHelpFile(bin, u"runefinder"_s), QString()) << "nothing installed yet";

    std::filesystem::create_directories(prefix.path() / "share/runefinder/help");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the lookup.
    std::ofstream(prefix.path() / "share/runefinder/help/index.html") << "installed";
    EXPECT_EQ(
        findHelpFile(bin, u"runefinder"_s),
        QString::fromStdString((prefix.path() / "share/runefinder/help/index.html").string()));
    EXPECT_EQ(findHelpFile(bin, u"other"_s), QString()) << "another program's data";
    EXPECT_EQ(findHelpFile(bin, QString()), QString());
}

} // namespace

#include "HelpTest.moc"

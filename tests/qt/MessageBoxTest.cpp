/*
 * Opens the dialog in a folder without data files and checks the error boxes that come up first.
 * DoModal does not return until the dialog ends, so a timer started beforehand does the watching
 * and clicking from inside the modal event loops. It records and dismisses one box per tick, then
 * closes the dialog with Escape, and the records are compared after DoModal returns.
 */
#include "QtDialogFixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace {

using namespace testing_support;

// Plain copies of what a box showed, since the box itself is gone by the time the checks run.
struct SeenBox {
    std::string caption;
    std::string text;
    QMessageBox::Icon icon;
    std::vector<std::string> buttons;
    bool bModal;
    bool bDialogVisible;
};

// With no data files in the current folder the dialog opens after three boxes, one per file.
TEST(MessageBoxes, MissingFilesShowThreeBoxesInOrderBeforeTheDialog) {
    const TempDir empty;
    const CurrentDirScope cwd(empty.path());
    InstalledPresenter installed;
    CRuneDlg dlg;
    std::vector<SeenBox> seen;

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // A box may already be the active modal widget before it is shown. The next tick, 10
            // ms later, looks again.
            if (!pBox->isVisible())
                return;
            SeenBox box{pBox->windowTitle().toStdString(),
                        pBox->text().toStdString(),
                        pBox->icon(),
                        {},
                        pBox->isModal(),
                        false};
            // An ampersand in a button's text marks its shortcut letter, so "&OK" is recorded as
            // "OK".
            for (QAbstractButton* pButton : pBox->buttons())
                box.buttons.push_back(pButton->text().remove(u'&').toStdString());
            for (const QWidget* pTop : QApplication::topLevelWidgets())
                box.bDialogVisible |= qobject_cast<const QtDialogView*>(pTop) && pTop->isVisible();
            // Recorded before the click, because the click dismisses the box.
            seen.push_back(box);
            QTest::mouseClick(pBox->buttons().front(), Qt::LeftButton);
        } else if (QtDialogView* pWindow = installed.presenter.windowOf(dlg)) {
            if (pWindow->isVisible())
                QTest::keyClick(pWindow, Qt::Key_Escape);
        }
    });
    poll.start(10);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    poll.stop();

    const char* const files[] = {".\\runenames.txt", ".\\runewords.txt", ".\\itemtypes.txt"};
    // Stops the test on a wrong count, since the loop below reads three entries.
    ASSERT_EQ(seen.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].caption, "Error...");
        EXPECT_EQ(seen[i].text, std::string("File not found: '") + files[i] + "'");
        EXPECT_EQ(seen[i].icon, QMessageBox::Critical);
        EXPECT_EQ(seen[i].buttons, std::vector<std::string>{"OK"});
        EXPECT_TRUE(seen[i].bModal);
        EXPECT_FALSE(seen[i].bDialogVisible) << "box " << i << " comes before the dialog";
    }
}

} // namespace

// The program as a user starts it in a folder of any files: prints how long the dialog took to
// be painted from the start of the process, how long each of a few clicks took to be answered
// (the click handled and the window painted again), and ends the dialog with Escape; the exit
// code is the program's. Run by bench/hostile/run.sh, which makes the folders and measures the
// peak memory of each run.

#include "CListCtrl.h"
#include "EntryPoint.h"
#include "FirstPaintSession.h"
#include "ListCtrlView.h"
#include "QtDialogView.h"
#include "resource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

QElapsedTimer g_sinceStart;

// The time from the click to the window painted again, in milliseconds.
template <typename Click> double timed(QtDialogView& window, Click&& click) {
    QElapsedTimer timer;
    timer.start();
    click();
    QApplication::processEvents();
    window.repaint();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void clickButton(QtDialogView& window, int nID) {
    QTest::mouseClick(window.controlWidget(nID), Qt::LeftButton);
}

void playSession(QtDialogView& window) {
    std::printf("dialog painted after %.0f ms\n",
                static_cast<double>(g_sinceStart.nsecsElapsed()) / 1e6);
    CDialog& dlg = *window.dialog();
    auto& runes = *static_cast<ListModeView*>(window.controlWidget(IDC_RUNE_LIST));
    auto& words = *static_cast<ReportModeView*>(window.controlWidget(IDC_RUNEWORD_LIST));
    std::printf("click on the first rune's box: %.1f ms\n", timed(window, [&] {
                    QTest::mouseClick(runes.viewport(), Qt::LeftButton, {},
                                      runes.checkBoxRect(0).center());
                }));
    std::printf("All Runes: %.1f ms\n", timed(window, [&] { clickButton(window, IDC_ALL_RUNES); }));
    std::printf("All Items: %.1f ms\n", timed(window, [&] { clickButton(window, IDC_ALL_ITEMS); }));
    const auto& list = *static_cast<const CListCtrl*>(dlg.GetDlgItem(IDC_RUNEWORD_LIST));
    std::printf("rows listed: %d\n", list.GetItemCount());
    if (list.GetItemCount() > 0) {
        std::printf("select the first row: %.1f ms\n", timed(window, [&] {
                        const QRect cell = words.visualRect(words.model()->index(0, 0));
                        QTest::mouseClick(words.viewport(), Qt::LeftButton, {}, cell.center());
                    }));
    }
    std::printf("No Items: %.1f ms\n", timed(window, [&] { clickButton(window, IDC_NO_ITEMS); }));
    std::fflush(stdout);
    QWidget* pFocus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(pFocus, Qt::Key_Escape);
}

} // namespace

int main(int argc, char* argv[]) {
    g_sinceStart.start();
    FirstPaintSession session([](QtDialogView* pWindow) {
        if (pWindow)
            playSession(*pWindow);
    });
    const int nExitCode = runOnScreen(argc, argv, [&] { qApp->installEventFilter(&session); });
    std::printf("exit code %d\n", nExitCode);
    return nExitCode;
}

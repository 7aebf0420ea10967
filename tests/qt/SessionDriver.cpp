// A short user session in the program as it starts for real: the same entry point as tavorin,
// on whatever platform the environment chooses, with Qt's test tools acting inside the process
// where the platform lets no outside tool send input (Wayland). Started in the sample folder,
// with whatever arguments the caller gives, it checks that the dialog is titled and laid out as
// if there were none, that a click on a rune's and an item type's check box lists a runeword,
// and that Escape ends the program. Prints the platform's name; the exit code is the program's,
// or 3 when a check failed.

#include "CListCtrl.h"
#include "EntryPoint.h"
#include "FirstPaintSession.h"
#include "ListCtrlView.h"
#include "QtDialogView.h"
#include "VersionFields.h"
#include "resource.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <string>

namespace {

// In the sample data Hov is rune 5, Umbral Pact takes Hov in any weapon, and a Dirk is a
// melee weapon.
constexpr int kHov = 5;
constexpr const char* kDirk = "Dirk";

int g_failures = 0;

void check(bool bHolds, const std::string& what) {
    if (bHolds)
        return;
    ++g_failures;
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
}

int rowOf(const CListCtrl& list, const char* pszText) {
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemText(row, 0) == pszText)
            return row;
    }
    return -1;
}

template <typename View> void clickCheckBox(View& view, int row) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.checkBoxRect(row).center());
}

void playSession(QtDialogView& window) {
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    check(QTest::qWaitForWindowExposed(&window), "the dialog is never shown");
    check(window.windowTitle() == QStringLiteral("Tavorin v" TAVORIN_VERSION_TEXT),
          "the title is '" + window.windowTitle().toStdString() + "'");
    check(window.layoutDirection() == Qt::LeftToRight, "the dialog is mirrored");

    CDialog& dlg = *window.dialog();
    auto& runes = *static_cast<ListModeView*>(window.controlWidget(IDC_RUNE_LIST));
    auto& items = *static_cast<ReportModeView*>(window.controlWidget(IDC_ITEM_LIST));
    const auto& words = *static_cast<const CListCtrl*>(dlg.GetDlgItem(IDC_RUNEWORD_LIST));
    const int dirk = rowOf(*static_cast<const CListCtrl*>(dlg.GetDlgItem(IDC_ITEM_LIST)), kDirk);
    check(dirk >= 0, "no item type Dirk: not started in the sample folder?");
    clickCheckBox(runes, kHov);
    if (dirk >= 0)
        clickCheckBox(items, dirk);
    check(words.GetItemCount() == 1 && words.GetItemText(0, 0) == "Umbral Pact",
          "the clicks listed " + std::to_string(words.GetItemCount()) + " runewords");

    QWidget* pFocus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(pFocus, Qt::Key_Escape);
    if (!dlg.IsEnded()) {
        check(false, "Escape did not end the dialog");
        dlg.EndDialog(IDCANCEL);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    FirstPaintSession session([](QtDialogView* pWindow) {
        if (pWindow)
            playSession(*pWindow);
        else
            check(false, "no dialog window is shown");
    });
    const int nExitCode = runOnScreen(argc, argv, [&] { qApp->installEventFilter(&session); });
    return g_failures > 0 ? 3 : nExitCode;
}

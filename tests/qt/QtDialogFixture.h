/*
 * Gives the Qt tests a fixture that runs the real dialog in a real window, with short helpers for
 * input and for reading results. An Open call enters the data folder, creates the dialog, builds
 * its window and waits until that is active; the accessors for controls and widgets work only
 * after it. Helpers named after the data read the control, while those with View in their name
 * reach the Qt widget that displays it, so a test can compare the two sides.
 */
#pragma once

#include "ButtonWidget.h"
#include "CWinApp.h"
#include "DialogMetrics.h"
#include "EditWidget.h"
#include "ListCtrlView.h"
#include "QtDialogView.h"
#include "QtPresenter.h"
#include "RuneDlg.h"
#include "TempDir.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The real presenter, installed on the application for the fixture's lifetime.
class InstalledPresenter {
public:
    // Remembers the presenter in use before replacing it, so that the destructor can put it back
    // for later tests.
    InstalledPresenter() : m_pPrevious(AfxGetApp()->GetPresenter()) {
        AfxGetApp()->SetPresenter(&presenter);
    }
    ~InstalledPresenter() { AfxGetApp()->SetPresenter(m_pPrevious); }
    InstalledPresenter(const InstalledPresenter&) = delete;
    InstalledPresenter& operator=(const InstalledPresenter&) = delete;

    // Public so that a test can ask it for the window of a dialog it runs modally.
    QtPresenter presenter;

private:
    CPresenter* m_pPrevious;
};

[[nodiscard]] inline QFont TemplateFont() {
    return dialogFont(*AfxFindDialogTemplate(IDD_MAIN_DIALOG));
}

// The main dialog on the sample data (or the files given), shown in its window on the
// offscreen screen. Everything a test does to it goes through real input events.
class QtDialogFixture : public ::testing::Test {
protected:
    void Open(const QFont& font = TemplateFont()) { OpenIn(SampleDir(), font); }

    void OpenWith(const std::string& runeNames, const std::string& runewords,
                  const std::string& itemTypes) {
        // The files have to be in the folder before OpenIn creates the dialog there.
        dir.WriteDataFiles(runeNames, runewords, itemTypes);
        OpenIn(dir.path(), TemplateFont());
    }

    void OpenIn(const std::filesystem::path& folder, const QFont& font) {
        // Comes before Create because the dialog looks for its data files by paths relative to the
        // current folder, such as ".\runenames.txt".
        cwd.emplace(folder);
        ASSERT_TRUE(dlg.Create(IDD_MAIN_DIALOG));
        window = std::make_unique<QtDialogView>(dlg, font);
        window->showCentred();
        // Qt reports a focus widget only while a window of the application is active, and Key and
        // the focus checks depend on that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The cast is unchecked, so nID has to be the id of a list control. The widget accessors below
    // rely on the same rule.
    CListCtrl& List(int nID) { return *static_cast<CListCtrl*>(dlg.GetDlgItem(nID)); }
    CListCtrl& Runes() { return List(IDC_RUNE_LIST); }
    CListCtrl& Items() { return List(IDC_ITEM_LIST); }
    CListCtrl& Words() { return List(IDC_RUNEWORD_LIST); }

    ListModeView& RuneView() { return *static_cast<ListModeView*>(Widget(IDC_RUNE_LIST)); }
    ReportModeView& ItemView() { return *static_cast<ReportModeView*>(Widget(IDC_ITEM_LIST)); }
    ReportModeView& WordView() { return *static_cast<ReportModeView*>(Widget(IDC_RUNEWORD_LIST)); }
    EditWidget& DescriptionBox() { return *static_cast<EditWidget*>(Widget(IDC_DESCRIPTION)); }
    ButtonWidget& Button(int nID) { return *static_cast<ButtonWidget*>(Widget(nID)); }
    QWidget* Widget(int nID) { return window->controlWidget(nID); }

    // Finds a row by the exact text of its first column, so tests need not know the order of the
    // item types. An unknown name fails the test and gives -1.
    int ItemRow(const char* pszText) {
        for (int row = 0; row < Items().GetItemCount(); ++row) {
            if (Items().GetItemText(row, 0) == pszText)
                return row;
        }
        ADD_FAILURE() << "no item row " << pszText;
        return -1;
    }

    // A click where a user would aim: the middle of the check box, or of the row's text.
    template <typename View> void ClickCheckBox(View& view, int row) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.checkBoxRect(row).center());
    }
    template <typename View> void ClickRowText(View& view, int row) {
        const QRect cell = view.visualRect(view.model()->index(row, 0));
        // Aims 4 pixels inside the cell's right edge at mid-height: a cell ending at x = 120 is
        // clicked at 116. That keeps clear of the check box at the other end, so the click selects
        // without ticking.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          QPoint(cell.right() - 4, cell.center().y()));
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes where the focus is, as it would for a user, and to the dialog's window when
        // no widget has it.
        QWidget* pTarget = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(pTarget, static_cast<Qt::Key>(key), modifiers);
    }

    // Reads the names from the control itself, whereas ShownRunewords reads them from the view's
    // model.
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (int row = 0; row < Words().GetItemCount(); ++row)
            names.emplace_back(Words().GetItemText(row, 0).str());
        return names;
    }
    // What the runeword view shows in its first column, row by row.
    std::vector<std::string> ShownRunewords() {
        std::vector<std::string> names;
        const QAbstractItemModel& model = *WordView().model();
        for (int row = 0; row < model.rowCount(); ++row)
            names.push_back(model.index(row, 0).data().toString().toStdString());
        return names;
    }
    std::string Description() {
        return std::string(dlg.GetDlgItem(IDC_DESCRIPTION)->GetWindowText().str());
    }

    // Members are destroyed from the last to the first, so the order here matters: the window goes
    // before the dialog it refers to, the dialog before the presenter is put back, and the
    // current-folder scope before the temporary folder.
    TempDir dir;
    std::optional<CurrentDirScope> cwd;
    InstalledPresenter installed;
    CRuneDlg dlg;
    std::unique_ptr<QtDialogView> window;
};

} // namespace testing_support

/*
 * Runs the dialog through DoModal and checks the code it returns for each way of ending it that is
 * listed here. Every test hands RunModal an action, which plays the user's part while the modal
 * loop is running. What the action learns comes back through captured variables or is checked on
 * the spot.
 */
#include "QtDialogFixture.h"

#include <QTimer>

#include <functional>
#include <ostream>

namespace {

using namespace testing_support;

// The dialog run modally, as the program runs it; the action is the user's.
class Ending : public ::testing::Test {
protected:
    // DoModal blocks until the dialog ends, so the action has to be queued beforehand: the zero
    // timer fires once the modal loop handles events. The action waits for the window to be
    // active, since key presses depend on the focus.
    INT_PTR RunModal(const std::function<void(QtDialogView&)>& action) {
        const CurrentDirScope cwd(SampleDir());
        QTimer::singleShot(0, [&] {
            QtDialogView* pWindow = installed.presenter.windowOf(dlg);
            ASSERT_NE(pWindow, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(pWindow));
            action(*pWindow);
            // A dialog that did not end is closed so that the test goes on.
            if (!dlg.IsEnded()) {
                ADD_FAILURE() << "the dialog did not end";
                // -2 is neither IDOK nor IDCANCEL, so a forced end cannot be mistaken for the
                // expected one.
                dlg.EndDialog(-2);
            }
        });
        return dlg.DoModal();
    }

public:
    // Keys go to the focused widget, as from a real keyboard, or to the window when nothing has
    // the focus. Public because the case table calls it from outside the class.
    static void Press(QtDialogView& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, key,
                        modifiers);
    }

protected:
    // Declared before the dialog, so it is constructed first and destroyed last.
    InstalledPresenter installed;
    CRuneDlg dlg;
};

struct WayToEnd {
    const char* name;
    std::function<void(QtDialogView&)> action;
    INT_PTR nExpected;
};

// Named cases print as their names.
void PrintTo(const WayToEnd& value, std::ostream* pOut) {
    *pOut << value.name;
}

class WaysToEnd : public Ending, public ::testing::WithParamInterface<WayToEnd> {};

TEST_P(WaysToEnd, EndTheModalLoopWithTheirCode) {
    EXPECT_EQ(RunModal(GetParam().action), GetParam().nExpected);
    EXPECT_FALSE(dlg.IsCreated()) << "the window and its controls are gone";
    EXPECT_EQ(installed.presenter.windowOf(dlg), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, WaysToEnd,
    ::testing::Values(
        WayToEnd{"EnterOnTheRuneList", [](QtDialogView& w) { Ending::Press(w, Qt::Key_Return); },
                 IDOK},
        WayToEnd{"EnterOnTheDescription",
                 [](QtDialogView& w) {
                     // Enter must end the dialog even from the text box. This case sends
                     // Key_Enter, the keypad's key, while the rune list's case sends Key_Return.
                     w.controlWidget(IDC_DESCRIPTION)->setFocus();
                     Ending::Press(w, Qt::Key_Enter);
                 },
                 IDOK},
        WayToEnd{"ClickOnExit",
                 [](QtDialogView& w) { QTest::mouseClick(w.controlWidget(IDOK), Qt::LeftButton); },
                 IDOK},
        WayToEnd{"Escape", [](QtDialogView& w) { Ending::Press(w, Qt::Key_Escape); }, IDCANCEL},
        WayToEnd{"CloseBox", [](QtDialogView& w) { w.close(); }, IDCANCEL},
        WayToEnd{"AltF4", [](QtDialogView& w) { Ending::Press(w, Qt::Key_F4, Qt::AltModifier); },
                 IDCANCEL}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ending, EnterOnAnotherPushButtonPressesThatButtonInstead) {
    // Stays -1 if the action never gets as far as counting, which tells that failure apart from a
    // count of zero.
    int nCommonChecked = -1;
    const INT_PTR result = RunModal([&](QtDialogView& w) {
        w.controlWidget(IDC_COMMON)->setFocus();
        Press(w, Qt::Key_Return);
        nCommonChecked = 0;
        for (int row = 0; row < 11; ++row)
            nCommonChecked +=
                static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_RUNE_LIST))->GetCheck(row) == 1;
        // Return pressed the focused button and left the dialog open; the Escape that follows is
        // what ends it, hence IDCANCEL below.
        EXPECT_FALSE(dlg.IsEnded());
        Press(w, Qt::Key_Escape);
    });
    EXPECT_EQ(nCommonChecked, 11);
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(Ending, TheDialogShowsWhatOnInitDialogSetUpWithTheFocusOnTheRuneList) {
    RunModal([&](QtDialogView& w) {
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), w.controlWidget(IDC_RUNE_LIST));
        const auto* pRunes = static_cast<QAbstractItemView*>(w.controlWidget(IDC_RUNE_LIST));
        EXPECT_EQ(pRunes->model()->rowCount(), 33);
        Press(w, Qt::Key_Escape);
    });
}

} // namespace

/*
 * Plays a random user on the dialog's widgets, sending mouse clicks and keys through Qt's test
 * tools. Act draws one kind of action, and the chosen method performs it and returns a text that
 * names it for failure messages. A method that finds nothing to click hands over to another: a
 * check box to a key press, a row to the space below the runewords, and that to a button. Buttons
 * and keys have no such fallback, so the chain ends there.
 */
#include "SoakUser.h"

#include "ButtonWidget.h"
#include "ListCtrlView.h"
#include "QtDialogView.h"
#include "resource.h"

#include <QApplication>
#include <QTest>

#include <array>
#include <vector>

namespace {

// IDOK is missing on purpose: a click on it would end the dialog in the middle of the run.
constexpr std::array kShortcutButtons{IDC_ALL_RUNES,       IDC_NO_RUNES,       IDC_COMMON,
                                      IDC_SEMI_RARE,       IDC_EXTREMELY_RARE, IDC_ALL_ITEMS,
                                      IDC_NO_ITEMS,        IDC_ALL_WEAPONS,    IDC_MELEE_WEAPONS,
                                      IDC_MISSILE_WEAPONS, IDC_ALL_DEFENCE};

// The buttons' mnemonics; X ("E&xit") is left out.
constexpr std::array kMnemonics{Qt::Key_A, Qt::Key_N, Qt::Key_C, Qt::Key_S, Qt::Key_E, Qt::Key_I,
                                Qt::Key_O, Qt::Key_W, Qt::Key_M, Qt::Key_P, Qt::Key_D};

// Keys of lists and of the dialog's focus; a plain letter does nothing much anywhere.
constexpr std::array kKeys{Qt::Key_Up,    Qt::Key_Down, Qt::Key_Left,    Qt::Key_Right,
                           Qt::Key_Home,  Qt::Key_End,  Qt::Key_PageUp,  Qt::Key_PageDown,
                           Qt::Key_Space, Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_R};

// The result is empty when the rectangle is scrolled out of view, which callers take as nothing to
// click.
template <typename View> QRect VisibleRect(const View& view, const QRect& rect) {
    return rect.intersected(view.viewport()->rect());
}

} // namespace

SoakUser::SoakUser(QtDialogView& window, uint32_t nSeed) : m_window(window), m_random(nSeed) {}

std::string SoakUser::Act() {
    // Weights: mostly check boxes, rows and buttons, as a user spends the time.
    const int roll = Pick(100);
    if (roll < 22)
        return ClickCheckBox(IDC_RUNE_LIST);
    if (roll < 38)
        return ClickCheckBox(IDC_ITEM_LIST);
    if (roll < 44)
        return ClickRow(IDC_RUNE_LIST);
    if (roll < 50)
        return ClickRow(IDC_ITEM_LIST);
    if (roll < 64)
        return ClickRow(IDC_RUNEWORD_LIST);
    if (roll < 67)
        return ClickBelowTheRunewords();
    if (roll < 79)
        return ClickButton();
    if (roll < 84)
        return PressMnemonic();
    return PressKey();
}

std::string SoakUser::ClickCheckBox(int nListID) {
    QWidget* pWidget = m_window.controlWidget(nListID);
    QRect box;
    QWidget* pViewport = nullptr;
    int row = 0;
    // The two lists have different view classes, and checkBoxRect is called on the concrete class,
    // so the cast must fit the list.
    if (nListID == IDC_RUNE_LIST) {
        auto& view = *static_cast<ListModeView*>(pWidget);
        row = Pick(view.model()->rowCount());
        box = VisibleRect(view, view.checkBoxRect(row));
        pViewport = view.viewport();
    } else {
        auto& view = *static_cast<ReportModeView*>(pWidget);
        row = Pick(view.model()->rowCount());
        box = VisibleRect(view, view.checkBoxRect(row));
        pViewport = view.viewport();
    }
    if (box.isEmpty())
        return PressKey();
    QTest::mouseClick(pViewport, Qt::LeftButton, {}, box.center());
    return "click check box " + std::to_string(row) + " of list " + std::to_string(nListID);
}

// Picks among the rows in view only. The number in the returned text counts those rows: with rows
// 0 to 4 scrolled away, row text 0 is row 5 of the list.
std::string SoakUser::ClickRow(int nListID) {
    auto* pView = static_cast<QAbstractItemView*>(m_window.controlWidget(nListID));
    std::vector<QRect> rows;
    for (int row = 0; row < pView->model()->rowCount(); ++row) {
        const QRect cell =
            pView->visualRect(pView->model()->index(row, 0)).intersected(pView->viewport()->rect());
        if (!cell.isEmpty())
            rows.push_back(cell);
    }
    if (rows.empty())
        return ClickBelowTheRunewords();
    const int pick = Pick(static_cast<int>(rows.size()));
    // Towards the right end of the text, clear of a check box.
    const QRect& cell = rows[static_cast<size_t>(pick)];
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {},
                      QPoint(cell.right() - 4, cell.center().y()));
    return "click row text " + std::to_string(pick) + " of list " + std::to_string(nListID);
}

std::string SoakUser::ClickBelowTheRunewords() {
    auto* pView = static_cast<QAbstractItemView*>(m_window.controlWidget(IDC_RUNEWORD_LIST));
    const QRect area = pView->viewport()->rect();
    const int rows = pView->model()->rowCount();
    const QRect last = rows > 0 ? pView->visualRect(pView->model()->index(rows - 1, 0)) : QRect();
    // Starts just under the last row, or near the top edge if there are no rows. With the last row
    // ending at 59 and the view at 99, top is 61 and the click lands at (61 + 99) / 2 = 80.
    const int top = rows > 0 ? last.bottom() + 2 : area.top() + 2;
    if (top >= area.bottom() - 2)
        return ClickButton(); // the rows fill the view
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {},
                      QPoint(area.center().x(), (top + area.bottom()) / 2));
    return "click below the runewords";
}

std::string SoakUser::ClickButton() {
    const int id = kShortcutButtons[static_cast<size_t>(Pick(kShortcutButtons.size()))];
    QTest::mouseClick(m_window.controlWidget(id), Qt::LeftButton);
    return "click button " + std::to_string(id);
}

// The key goes to the focused widget with Alt held, so the button is reached through its mnemonic
// and not by a direct click.
std::string SoakUser::PressMnemonic() {
    const Qt::Key key = kMnemonics[static_cast<size_t>(Pick(kMnemonics.size()))];
    QTest::keyClick(FocusTarget(), key, Qt::AltModifier);
    return "Alt+" + QKeySequence(key).toString().toStdString();
}

std::string SoakUser::PressKey() {
    // Fetched once, so the test for "Exit" and the key press concern the same widget.
    QWidget* pTarget = FocusTarget();
    Qt::Key key = kKeys[static_cast<size_t>(Pick(kKeys.size()))];
    // Space on "Exit" would end the dialog.
    if (key == Qt::Key_Space && pTarget == m_window.controlWidget(IDOK))
        key = Qt::Key_Tab;
    QTest::keyClick(pTarget, key);
    // Built after the possible swap, so it names the key that was really sent.
    return "key " + QKeySequence(key).toString().toStdString();
}

// Without a focused widget the key goes to the dialog window, so there is a target in either case.
QWidget* SoakUser::FocusTarget() const {
    QWidget* pFocus = QApplication::focusWidget();
    return pFocus ? pFocus : &m_window;
}

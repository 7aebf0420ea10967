#pragma once

#include <cstdint>
#include <random>
#include <string>

class QtDialogView;
class QWidget;

// A user who does random things to the dialog's window through real input events: clicks on
// check boxes, rows, the empty part of the runeword list and the shortcut buttons, mnemonics
// and the keys of lists and dialogs. Nothing that ends the dialog (Enter, Escape, Alt+X,
// Alt+F4, Space on "Exit", a click on it) and no F1, which would open a browser.
class SoakUser {
public:
    SoakUser(QtDialogView& window, uint32_t nSeed);

    // Does one thing and says what, for the failure messages.
    std::string Act();

private:
    std::string ClickCheckBox(int nListID);
    std::string ClickRow(int nListID);
    std::string ClickBelowTheRunewords();
    std::string ClickButton();
    std::string PressMnemonic();
    std::string PressKey();

    [[nodiscard]] QWidget* FocusTarget() const;
    int Pick(int nCount) { return std::uniform_int_distribution<int>(0, nCount - 1)(m_random); }

    QtDialogView& m_window;
    std::mt19937 m_random;
};

/*
 * Checks how a Qt key event is turned into the dialog layer's own key description. Each table
 * entry gives an event's key, modifiers and text together with the result expected, and one
 * parameterised test builds the event, translates it and compares. No window is needed, because
 * the event is handed straight to the function.
 */
#include "QtKeys.h"

#include "VirtualKeys.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Translation {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // UTF-8 text the event carries, which may differ from what the key alone suggests.
    const char* text;
    DialogKey expected;
};

void PrintTo(const Translation& value, std::ostream* pOut) {
    *pOut << value.name;
}

// A key known by its virtual code alone: the character field stays 0.
constexpr DialogKey Virtual(UINT nKey, bool bShift = false, bool bCtrl = false, bool bAlt = false) {
    return DialogKey{nKey, bShift, bCtrl, bAlt, 0, 0};
}

// The opposite case, a typed character with the key code left at 0. Space and the keypad's plus
// carry both, so their entries spell out the whole structure.
constexpr DialogKey Char(char32_t ch, bool bAlt = false) {
    return DialogKey{0, false, false, bAlt, ch, 0};
}

class QtKeys : public ::testing::TestWithParam<Translation> {};

// The keys as Qt's events name them reach the dialog manager as the platform's keys.
TEST_P(QtKeys, BecomeTheLayersKeys) {
    const Translation& t = GetParam();
    const QKeyEvent event(QEvent::KeyPress, t.key, t.modifiers, QString::fromUtf8(t.text));
    const DialogKey key = dialogKeyOf(event, 0);
    // Compared field by field, so a failure names the part that differs. The structure's last
    // field is not compared.
    EXPECT_EQ(key.nKey, t.expected.nKey);
    EXPECT_EQ(key.bShift, t.expected.bShift);
    EXPECT_EQ(key.bCtrl, t.expected.bCtrl);
    EXPECT_EQ(key.bAlt, t.expected.bAlt);
    EXPECT_EQ(key.ch, t.expected.ch);
}

INSTANTIATE_TEST_SUITE_P(
    Events, QtKeys,
    ::testing::Values(
        Translation{"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", Virtual(VK_TAB)},
        Translation{"BacktabIsShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, "",
                    Virtual(VK_TAB, true)},
        Translation{"KeypadEnterIsEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r",
                    Virtual(VK_RETURN)},
        Translation{"PageDown", Qt::Key_PageDown, Qt::NoModifier, "", Virtual(VK_NEXT)},
        Translation{"SpaceTypesASpace", Qt::Key_Space, Qt::NoModifier, " ",
                    DialogKey{VK_SPACE, false, false, false, U' ', 0}},
        Translation{"CtrlKeypadPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "+",
                    DialogKey{VK_ADD, false, true, false, U'+', 0}},
        Translation{"PlusOfTheMainKeysIsACharacter", Qt::Key_Plus, Qt::NoModifier, "+", Char(U'+')},
        Translation{"AltLetterIsTheKeysLetter", Qt::Key_C, Qt::AltModifier, "\xC2\xA9",
                    Char(U'c', true)},
        Translation{"AltF4", Qt::Key_F4, Qt::AltModifier, "", Virtual(VK_F4, false, false, true)},
        Translation{"AccentedLetter", Qt::Key_Eacute, Qt::NoModifier, "\xC3\xA9", Char(U'\u00E9')},
        Translation{"ControlCharactersTypeNothing", Qt::Key_Backspace, Qt::NoModifier, "\b",
                    Virtual(0)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

/*
 * Turns a Qt key press into a virtual key and a typed character, worked out separately. Space
 * yields both, an arrow key only the first, and an ordinary letter only the second.
 */
#include "QtKeys.h"

#include "VirtualKeys.h"

#include <QKeyEvent>

namespace {

UINT virtualKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_F1:
        return VK_F1;
    case Qt::Key_F4:
        return VK_F4;
    // Only the keypad's plus is VK_ADD; the main keyboard's plus counts as a character alone.
    case Qt::Key_Plus:
        return (event.modifiers() & Qt::KeypadModifier) ? VK_ADD : 0;
    default:
        return 0;
    }
}

} // namespace

DialogKey dialogKeyOf(const QKeyEvent& event, double timeMs) {
    DialogKey key;
    key.nKey = virtualKeyOf(event);
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Shift+Tab arrives as Backtab, with Shift held or not.
    key.bShift = (modifiers & Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    // On macOS Qt reports Command as ControlModifier and the Control key as MetaModifier, so
    // either one counts.
    key.bCtrl = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    key.bAlt = (modifiers & Qt::AltModifier) != 0;
    key.timeMs = timeMs;
    if (key.bAlt) {
        const int code = event.key();
        // The key code ignores case, so Alt+Shift+F gives 'f': 'a' plus 5.
        if (code >= Qt::Key_A && code <= Qt::Key_Z)
            key.ch = static_cast<char32_t>(U'a' + (code - Qt::Key_A));
        else if (code >= Qt::Key_0 && code <= Qt::Key_9)
            key.ch = static_cast<char32_t>(U'0' + (code - Qt::Key_0));
        return key;
    }
    const QString text = event.text();
    if (!text.isEmpty()) {
        // Decoding to UCS-4 joins a surrogate pair into one character.
        const char32_t ch = text.toUcs4().value(0);
        // Control codes are not typed text: Escape arrives as 0x1B and Delete may arrive as 0x7F.
        if (ch >= 0x20 && ch != 0x7F)
            key.ch = ch;
    }
    return key;
}

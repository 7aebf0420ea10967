#pragma once

#include "DialogManager.h"

class QKeyEvent;

// A Qt key press as the layer's dialog manager takes it: the platform's virtual key for the
// keys the rules name (0 for the others), the modifiers, and the character it types. With Alt
// the character is the letter or digit of the key itself, whatever the keyboard layout makes
// of Alt with it.
[[nodiscard]] DialogKey dialogKeyOf(const QKeyEvent& event, double timeMs);

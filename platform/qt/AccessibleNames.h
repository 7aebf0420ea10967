#pragma once

#include "CWnd.h"

#include <QString>

// What a screen reader calls a control: the program's lists and text box by their purpose, a
// button or a label by its caption without the mnemonic marker, anything else by its text.
[[nodiscard]] QString accessibleNameFor(const CWnd& control);

#pragma once

#include "CString.h"

#include <QString>

// The layer's display texts as QStrings; the rule itself is the platform's DecodeDisplayText.

[[nodiscard]] QString displayText(const CString& text);

// As displayText, with CR LF as a line break.
[[nodiscard]] QString displayMultilineText(const CString& text);

// A caption as a screen reader should say it, without its mnemonic markers.
[[nodiscard]] QString displayTextWithoutMnemonic(const CString& caption);

#pragma once

#include "CString.h"

#include <QString>

#include <string_view>

// The layer's display texts as QStrings, as much of them as a presenter shows; the rule itself
// is the platform's ShownText.

[[nodiscard]] QString displayText(std::string_view bytes);
[[nodiscard]] inline QString displayText(const CString& text) {
    return displayText(std::string_view(text.str()));
}
[[nodiscard]] inline QString displayText(const char* psz) {
    return displayText(std::string_view(psz ? psz : ""));
}

// As displayText, with CR LF as a line break.
[[nodiscard]] QString displayMultilineText(const CString& text);

// A caption as a screen reader should say it, without its mnemonic markers.
[[nodiscard]] QString displayTextWithoutMnemonic(const CString& caption);

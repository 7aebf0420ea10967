#pragma once

#include "CString.h"

#include <QString>

// The layer keeps texts as exact bytes and compares them as bytes; these turn them into
// something to show, and nothing compares what they return.

// UTF-8 when the bytes are valid UTF-8, otherwise code page 1252 (Latin-1 with typographic marks,
// the usual 8-bit text of such files), so that every byte shows as some character.
[[nodiscard]] QString displayText(const CString& text);

// As displayText, with CR LF as a line break.
[[nodiscard]] QString displayMultilineText(const CString& text);

// A caption as a screen reader should say it: "&Common" is "Common", "&&" one '&'.
[[nodiscard]] QString withoutMnemonic(const QString& caption);

#pragma once

#include "CWnd.h"
#include "Resources.h"

#include <QString>

// What a screen reader calls a control: the name its template entry gives, else its caption
// without the mnemonic marker.
[[nodiscard]] QString accessibleNameFor(const CWnd& control, const DialogItemTemplate* pItem);

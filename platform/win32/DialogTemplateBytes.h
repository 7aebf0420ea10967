#pragma once

#include "NativeDialog.h"

#include <cstdint>
#include <vector>

namespace native {

// The dialog as the system's extended in-memory template (DLGTEMPLATEEX followed by one
// DLGITEMTEMPLATEEX per control, each on a 4-byte boundary), in 16-bit words so that the
// buffer is aligned as the system needs. The font is written when the style asks for it.
[[nodiscard]] std::vector<std::uint16_t> BuildDialogTemplate(const DialogLayout& layout);

} // namespace native

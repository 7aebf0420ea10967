#pragma once

#include "Types.h"

#include <QIcon>

// The picture behind an icon handle of the module's resources; empty for 0 or an unknown id.
[[nodiscard]] QIcon iconFromResources(HICON hIcon);

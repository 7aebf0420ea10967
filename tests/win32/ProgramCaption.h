#pragma once

#include "VersionFields.h"

#include <string>

// The main dialog's caption, from the version record, as the tests look for its window.
inline const std::wstring kCaption(TAVORIN_CAPTION, TAVORIN_CAPTION + sizeof(TAVORIN_CAPTION) - 1);

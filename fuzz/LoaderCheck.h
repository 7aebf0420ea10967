#pragma once

#include "ReferenceData.h"
#include "RuneData.h"

#include <string_view>

namespace fuzz_support {

// Requires the database to hold exactly what the plain reading gave: every name, every record's
// validity, fields and rune order, and every lookup by name.
void RequireSameData(const CRuneData& data, const reference::Data& expected);

// The bundled rune names, read by both readers, for the runeword fuzzers' rune lookups.
std::string_view SampleRuneNames();

} // namespace fuzz_support

#pragma once

#include "ReferenceData.h"
#include "RuneData.h"

#include <string_view>

namespace fuzz_support {

// One data-file reader of the program and its plain counterpart.
struct Reader {
    void (CRuneData::*read)(CFile&);
    void (*readPlainly)(reference::Data&, std::string_view);
};

// Loads the rune names, then the bytes with the reader under test, into a database of the
// program's capacities, and requires the same contents as the plain reading. Small inputs are
// read a second time without the file's buffer, so that both read paths are compared.
void FuzzReader(std::string_view runeNames, std::string_view bytes, Reader reader);

} // namespace fuzz_support

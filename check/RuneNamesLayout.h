#pragma once

#include "ProgramLine.h"

#include <vector>

namespace check {

// Every line of the rune-names file as the program's line rule cuts it, the ignored ones past
// the capacity included.
struct RuneNamesLayout {
    std::vector<ProgramLine> lines;
};

[[nodiscard]] RuneNamesLayout LayOutRuneNames(CFile& file);

} // namespace check

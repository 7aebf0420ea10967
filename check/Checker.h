#pragma once

#include "Diagnostic.h"

#include <string>

namespace check {

// Loads the three data files of dir (the current directory when empty) as the program does
// and reports what they will do that their author most likely did not mean.
[[nodiscard]] Report CheckDataFiles(const std::string& dir);

} // namespace check

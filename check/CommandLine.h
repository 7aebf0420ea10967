#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace check {

// The whole program behind main: parses the arguments (without the program name), checks,
// prints the diagnostics and the summary to out, and returns the exit status. Usage errors go
// to err.
int RunCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace check

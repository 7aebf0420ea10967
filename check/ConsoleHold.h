#pragma once

#include <ostream>

namespace check {

// Started by a double click or by a folder dropped on its icon, the checker is given a console
// window of its own, which closes the moment it ends: its findings are kept on screen until a
// key is pressed. Started from a command prompt, a script or a pipe, it ends at once. Does
// nothing outside Windows.
void HoldOwnConsoleWindow(std::ostream& out);

} // namespace check

#include "ConsoleHold.h"

#ifdef _WIN32
#include <windows.h>

#include <conio.h>
#endif

namespace check {

#ifdef _WIN32

namespace {

bool IsConsole(DWORD stdHandle) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(stdHandle), &mode) != 0;
}

// The console's window was opened for this process alone when no other process (a command
// prompt) is attached to it; a key can be read only when input and output are that console.
bool OwnsItsConsoleWindow() {
    DWORD processes[2] = {};
    return GetConsoleProcessList(processes, 2) == 1 && IsConsole(STD_INPUT_HANDLE) &&
           IsConsole(STD_OUTPUT_HANDLE);
}

} // namespace

void HoldOwnConsoleWindow(std::ostream& out) {
    if (!OwnsItsConsoleWindow())
        return;
    out << "\nPress any key to close this window." << std::flush;
    _getch();
}

#else

void HoldOwnConsoleWindow(std::ostream&) {}

#endif

} // namespace check

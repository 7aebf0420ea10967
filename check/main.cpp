#include "CommandLine.h"
#include "ConsoleHold.h"

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>

namespace {

// The arguments as the system holds them, in UTF-8: the C runtime's narrow ones are in the
// system's code page, which cannot name every folder. The layer opens UTF-8 paths.
std::vector<std::string> WideArguments() {
    std::vector<std::string> args;
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv)
        return args;
    for (int i = 1; i < argc; ++i) {
        const int nBytes =
            WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(static_cast<size_t>(nBytes > 0 ? nBytes - 1 : 0), '\0');
        WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, arg.data(), nBytes, nullptr, nullptr);
        args.push_back(std::move(arg));
    }
    LocalFree(argv);
    return args;
}

} // namespace
#endif

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
#ifdef _WIN32
    (void)argc;
    (void)argv;
    const std::vector<std::string> args = WideArguments();
#else
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
#endif
    const int status = check::RunCheck(args, std::cout, std::cerr);
    check::HoldOwnConsoleWindow(std::cout);
    return status;
}

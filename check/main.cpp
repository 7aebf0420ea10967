#include "CommandLine.h"
#include "ConsoleHold.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int status = check::RunCheck(args, std::cout, std::cerr);
    check::HoldOwnConsoleWindow(std::cout);
    return status;
}

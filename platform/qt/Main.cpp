// The program a user starts: the platform's entry point on a real screen.

#include "EntryPoint.h"

int main(int argc, char* argv[]) {
    return runOnScreen(argc, argv);
}

#pragma once

#include <functional>

// The platform's start on a real screen: checks that a display can be opened, starts Qt,
// installs the presenter on the application object, points help at the help page, and runs
// the application through AfxWinMain. Returns the process's exit code.
//
// onStarted runs once Qt and the presenter are up, before the application starts; a benchmark
// uses it to watch for the dialog.
int runOnScreen(int argc, char* argv[], const std::function<void()>& onStarted = {});

#pragma once

#include <functional>

#include "app/CommandLine.h"

namespace app {

// The match3 program from its options to its exit code: the input script is read and checked (a bad line
// gives one message naming the file, the line and the fault, and 2), the data folder, the services, the
// presentation (a window, or headless when asked or when there is no display) and the SDK are set up, and
// the frame loop runs until the window closes or the asked frames have run.
// beforeLoop, when given, runs once everything is up and before the first frame (a tool that drives the game
// from inside registers its frame hooks there).
int runGame(const Options& options, const std::function<void()>& beforeLoop = {});

}  // namespace app

#pragma once
// The whole program: start-up (log, data folder, store, settings, audio, window), the frame loop and
// the exit (screenshot, report, last commit).
#include "app/command_line.h"

namespace quillet {

// Runs the game with parsed options; returns the process exit status.
int RunApp(const AppOptions& options);

}  // namespace quillet

#pragma once
// `shatterfield simulate`: builds the scene headless on a simulated clock, runs it for the
// asked game time as fast as it can and prints a summary. A progress bar is drawn on a
// terminal.
#include "app/CommandLine.h"

namespace App {

int RunSimulate(const SimulateOptions& options);

} // namespace App

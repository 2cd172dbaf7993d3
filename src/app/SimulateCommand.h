#pragma once
// `shatterfield simulate`: builds the scene headless on a simulated clock and runs it for
// the asked game time as fast as it can, with the autoplayer buying balls and upgrades
// every half game second (unless --idle). It prints a table row every game minute (also to
// a CSV file with --csv) and a summary at the end; a progress bar is drawn on stderr when
// it is a terminal.
#include "app/CommandLine.h"

namespace App {

int RunSimulate(const SimulateOptions& options);

} // namespace App

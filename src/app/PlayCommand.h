#pragma once
// `shatterfield` with no command: plays the game in real time on the player's saved game.
// Until the window backend exists it runs the scene headless, paced at the target frame
// rate, and quits cleanly (quit hooks, store written) on Ctrl-C or SIGTERM.
#include "app/CommandLine.h"

namespace App {

int RunPlay(const PlayOptions& options);

} // namespace App

#pragma once
// `shatterfield` with no command: plays the game in a window on the player's saved game.
// With --screenshot it plays the given game seconds at a fixed frame step, saves the
// picture and quits. Without a display it says so and points to `simulate`.
#include "app/CommandLine.h"

namespace App {

int RunPlay(const PlayOptions& options);

} // namespace App

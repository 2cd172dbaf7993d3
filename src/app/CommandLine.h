#pragma once
// The command line of `shatterfield`: parses the arguments and runs what they ask for
// (play, simulate). Wrong arguments print the usage on stderr and give exit code 2.
#include "platform/WallClock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace App {

struct PlayOptions {
    std::optional<std::string> dataDir;
    std::optional<std::string> screenshot; // render, save this PNG and quit
    double screenshotAfter = 1.0;          // game seconds before the screenshot
    std::string quality = "auto";          // low, medium, high or auto (see VisualQuality)
    std::string ads;                       // the ad network's behaviour (empty: watch)
};

struct SimulateOptions {
    double seconds = 60.0;
    std::uint64_t seed = 1;
    std::optional<std::string> dataDir; // none: a fresh store in memory
    double frameDelta = 1.0 / 60.0;
    bool verbose = false;
    bool autoplay = true;              // --idle turns the autoplayer off
    bool buyModules = true;            // --no-modules: the autoplayer leaves the modules alone
    bool prestige = true;              // --no-prestige: the autoplayer never prestiges
    bool cards = true;                 // --no-cards: the autoplayer draws, equips and buys no slots
    bool skills = true;                // --no-skills: the autoplayer never fires a skill
    bool tutorial = true;              // --no-tutorial: a new game starts past the tutorial
    std::optional<std::string> csv;    // the minute table, also written to this file
    std::optional<Engine::WallClock::TimePoint> clockStart; // none: the machine's time now
    std::string ads; // the ad network's behaviour (empty: random with the run's seed)
};

// Parses and runs; returns the process exit code.
int RunCommandLine(int argc, char** argv);

} // namespace App

#pragma once
// `shatterfield script FILE [--window]`: runs the scene (headless, or in a window) and
// executes the script against it; exit code 0 when every line passed, 1 otherwise.
#include "platform/WallClock.h"
#include "platform/services/PurchaseSettings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace App {

struct ScriptOptions {
    std::string file;
    bool window = false;
    std::optional<std::string> dataDir; // none: a fresh game in memory
    std::uint64_t seed = 1;
    std::string quality = "auto"; // low, medium, high or auto (see VisualQuality)
    std::optional<Engine::WallClock::TimePoint> clockStart; // none: the machine's time now
    std::string ads; // the ad network's behaviour (empty: watch)
    Engine::Purchasing::PurchaseSettings purchases;          // how the store of this machine answers
};

int RunScript(const ScriptOptions& options);

} // namespace App

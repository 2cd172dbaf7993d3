#pragma once
// The ranges of every number the command line and the scripts accept (README.md lists
// them). Game time is bounded by three game days, which the simulator covers in hours;
// frame counts by the same three days at 60 frames a second; the script clock by a
// hundred years either way.
#include "app/NumberWord.h"

#include <cfloat>
#include <cstdint>

namespace App {

struct CommandLimits {
    static constexpr double c_MaxGameSeconds = 3 * 24 * 3600.0;

    // simulate --seconds
    static constexpr NumberWord::Real SimulatedSeconds{0.001, c_MaxGameSeconds};
    // simulate --dt
    static constexpr NumberWord::Real FrameDelta{0.001, 0.25};
    // --after, script wait
    static constexpr NumberWord::Real GameSeconds{0.0, c_MaxGameSeconds};
    // script frames
    static constexpr NumberWord::Whole Frames{0, static_cast<long long>(c_MaxGameSeconds) * 60};
    // script clock
    static constexpr NumberWord::Real ClockSeconds{-100 * 365 * 86400.0, 100 * 365 * 86400.0};
    // script tap, in canvas units (the canvas is 1080 x 1920)
    static constexpr NumberWord::Real CanvasCoordinate{-10000.0, 10000.0};
    // script pref set KEY float and expect-pref of a float
    static constexpr NumberWord::Real PrefFloat{-FLT_MAX, FLT_MAX};
    // script pref set KEY int
    static constexpr NumberWord::Whole PrefInt{INT32_MIN, INT32_MAX};
    // script expect-screen: the screens of the bottom bar (UIManager::c_ScreenCount)
    static constexpr NumberWord::Whole ScreenIds{0, 5};
    // The longest script file read, in bytes.
    static constexpr std::uintmax_t c_MaxScriptBytes = 16u << 20;
};

} // namespace App

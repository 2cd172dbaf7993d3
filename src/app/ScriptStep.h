#pragma once
// One command of a script, read and checked: what to do, its arguments, and the line it
// came from for the "FILE:LINE" of a failure. ScriptParser makes them, ScriptRunner runs
// them against the game.
#include "platform/PrefStore.h"
#include "platform/ui/Key.h"

#include <cstdint>
#include <string>
#include <vector>

namespace App {

struct ScriptStep {
    enum class Command {
        Wait,       // seconds
        Frames,     // frames
        Tap,        // x, y
        Key,        // key
        Press,      // target: scene path
        Hold,       // target: scene path, seconds
        ExpectText, // target: scene path, text: the wanted text
        ExpectActive,   // target: scene path
        ExpectInactive, // target: scene path
        ExpectInteractable,    // target: scene path
        ExpectNotInteractable, // target: scene path
        ExpectScreen,   // frames: the screen id
        ExpectNoScreen,
        ExpectLabelInside, // target: scene path
        PrefGet,    // target: key
        PrefSet,    // target: key, value
        ExpectPref, // target: key, text: the wanted value as written
        ExpectNoPref, // target: key
        Screenshot, // target: file
        Call,       // target: operation name, args
        ExpectCall, // target: operation name, args, text: the wanted answer
        Seed,       // seed
        Clock,      // seconds
    };

    Command command = Command::Frames;
    int line = 0;
    double seconds = 0.0;
    long long frames = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::uint64_t seed = 0;
    Engine::Key key = Engine::Key::Escape;
    std::string target;
    std::string text;
    std::vector<std::string> args;
    Engine::PrefStore::Value value;
};

} // namespace App

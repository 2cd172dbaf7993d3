#pragma once
// What the script runner needs from the running game: frames, the clock, taps, key and
// button presses, label texts, whether objects are shown, screenshots, and whether the frames are
// seen. The window and headless runners implement it.
#include "platform/ui/Key.h"

#include <string>

namespace Engine {
class Runtime;
class FakeWallClock;
} // namespace Engine

namespace App {

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual Engine::Runtime& runtime() = 0;
    virtual Engine::FakeWallClock& clock() = 0;
    virtual double frameDelta() const = 0;
    // One frame of the game (the clock moves with it).
    virtual void Frame() = 0;
    // A touch at a point of the reference canvas: down in one frame, up in the next.
    virtual bool Tap(float canvasX, float canvasY, std::string* error) = 0;
    // A frame in which the key goes down (a host without a keyboard says so).
    virtual bool PressKey(Engine::Key key, std::string* error);
    // Clicks the button found at a scene path.
    virtual bool Press(const std::string& path, std::string* error) = 0;
    // The text of the label found at a scene path.
    virtual bool ReadText(const std::string& path, std::string* text, std::string* error) = 0;
    // Whether the object found at a scene path is shown (active with all its parents); when
    // it is not, *why names what is switched off.
    virtual bool ReadActive(const std::string& path, bool* active, std::string* why, std::string* error) = 0;
    virtual bool Screenshot(const std::string& file, std::string* error) = 0;
    // Whether the coming frames will be seen (the runner says no while no screenshot is near):
    // the runtime then skips what exists only to be seen. A host that shows every frame keeps
    // them drawn.
    virtual void SetFramesDrawn(bool drawn);
};

} // namespace App

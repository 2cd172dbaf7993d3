#pragma once
// What the script runner needs from the running game: frames, the clock, taps, key
// presses, button presses and holds, label texts and their bounds, whether objects are
// shown and buttons interactable, which screen is open, screenshots, and whether the
// frames are seen. The window and headless runners implement it; the key and interface
// queries have defaults that say the host has no keyboard or shows no interface.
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
    // Whether a finger could press the button at a scene path now; when not, *why says what
    // stops it (see ScenePaths::WhyNotInteractable).
    virtual bool ReadInteractable(const std::string& path, bool* interactable, std::string* why, std::string* error);
    // A finger goes down on the button at a scene path (false when it cannot press it) and
    // stays there through the frames that follow, until Release lifts it (a click, if the
    // button is still interactable) and runs a frame.
    virtual bool Hold(const std::string& path, std::string* error);
    virtual void Release();
    // The screen the interface shows: its id and object name, or -1 when none is open.
    virtual bool ReadScreen(int* id, std::string* name, std::string* error);
    // Whether the label at a scene path stays inside its rect and its panel; when it does
    // not, *overflow says by how much (see LabelBounds).
    virtual bool ReadLabelInside(const std::string& path, bool* inside, std::string* overflow, std::string* error);
    virtual bool Screenshot(const std::string& file, std::string* error) = 0;
    // Whether the coming frames will be seen (the runner says no while no screenshot is near):
    // the runtime then skips what exists only to be seen. A host that shows every frame keeps
    // them drawn.
    virtual void SetFramesDrawn(bool drawn);
};

} // namespace App

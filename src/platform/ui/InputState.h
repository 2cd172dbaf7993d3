#pragma once
// The pointers and the window size as the backend reports them. The backend owns one,
// lends it to its runtime (SetCurrent: the current runtime's BackendDevices) for as long
// as it runs, and each frame, before
// Runtime::Frame: calls BeginFrame(), then PointerDown / PointerMove / PointerUp for every
// mouse or touch event (window pixels, the drawable's pixels on HiDPI screens), and
// SetScreenSize when the drawable size is known or changes.
//
// Touch phases follow the frames: a pointer that went down this frame is Began, one that
// moved is Moved, otherwise Stationary; one that went up is Ended for one frame and then
// gone. A pointer that goes down and up within the same frame is Began in that frame and
// Ended in the next, so that a quick tap is never lost. The events themselves stay in order
// for the interface, which sees the press and the release in the same frame.
//
// Keys: KeyDown for every key pressed (not its repeats); the game sees it gone down in the
// frame whose events reported it, and no more until it is pressed again.
#include "Key.h"
#include "Touch.h"

#include <cstdint>
#include <vector>

namespace Engine {

class InputState {
public:
    // The current runtime's input; null without a runtime or before a backend lent one.
    static InputState* Current();
    // Lends `state` to the current runtime; null takes it back. The state must outlive its
    // registration.
    static void SetCurrent(InputState* state);

    void BeginFrame();
    void PointerDown(int id, float x, float y);
    void PointerMove(int id, float x, float y);
    void PointerUp(int id, float x, float y);
    void KeyDown(Key key);
    // The key went down in this frame.
    bool WentDown(Key key) const { return (m_KeysDown & Bit(key)) != 0; }
    // Ends every pointer (focus lost, window left).
    void ReleaseAll();

    void SetScreenSize(int width, int height);
    Vector2 screenSize() const { return m_ScreenSize; }

    const std::vector<Touch>& touches() const { return m_Touches; }
    const std::vector<PointerEvent>& events() const { return m_Events; }
    // Counts BeginFrame calls; the interface routes the events of each frame once.
    std::uint64_t frame() const { return m_Frame; }

private:
    Touch* FindTouch(int id);
    static unsigned Bit(Key key) { return 1u << static_cast<unsigned>(key); }

    std::vector<Touch> m_Touches;
    std::vector<PointerEvent> m_Events;
    std::vector<int> m_EndNextFrame; // went up in the frame they went down
    Vector2 m_ScreenSize{1080.0f, 1920.0f};
    std::uint64_t m_Frame = 0;
    unsigned m_KeysDown = 0; // one bit per Key
};

} // namespace Engine

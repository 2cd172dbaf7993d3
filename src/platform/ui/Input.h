#pragma once
// The game-facing facade on the current input state: the touches and the keys pressed in
// this frame. With no input state registered (headless runs) there are neither. The backend-facing calls
// forward to the current state and do nothing without one.
#include "Key.h"
#include "Touch.h"

namespace Engine {

class Input {
public:
    static int touchCount();
    // Touch `index` (0 = the oldest finger still down); a default touch when out of range.
    static Touch GetTouch(int index);
    // The key went down in this frame.
    static bool GetKeyDown(Key key);

    static void BeginFrame();
    static void PointerDown(int id, float x, float y);
    static void PointerMove(int id, float x, float y);
    static void PointerUp(int id, float x, float y);
};

} // namespace Engine

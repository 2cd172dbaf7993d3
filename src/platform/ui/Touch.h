#pragma once
// One finger (or the mouse button) on the screen as the game sees it in a frame tick.
// Positions are window pixels, origin at the top left, y down.
#include "../Vector.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// A pointer event of the frame, in the order the backend reported it; the interface routes
// these to its buttons.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    int id = 0;
    Vector2 position;
};

} // namespace Engine

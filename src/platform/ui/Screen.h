#pragma once
// The window's drawable size in pixels, as the backend reported it to the current input
// state; the portrait reference size 1080 x 1920 when there is none (headless runs).
#include "../Vector.h"

namespace Engine {

class Screen {
public:
    static Vector2 size();
    static float width() { return size().x; }
    static float height() { return size().y; }
};

} // namespace Engine

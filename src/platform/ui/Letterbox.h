#pragma once
// How the portrait reference canvas sits in a window: scaled uniformly to the largest size
// that fits, centred, with bars left and right (a wide window) or top and bottom (a tall
// one). Converts between canvas units (origin at the canvas' bottom left, y up) and window
// pixels (origin at the window's top left, y down).
#include "Rect.h"

namespace Engine {

class Letterbox {
public:
    Letterbox() = default;
    Letterbox(Vector2 reference, Vector2 screen);

    // Window pixels per canvas unit.
    float scale() const { return m_Scale; }
    // The canvas' area in the window, in pixels (y down).
    Rect viewport() const { return m_Viewport; }
    Vector2 reference() const { return m_Reference; }

    Vector2 CanvasToWindow(Vector2 canvas) const;
    Vector2 WindowToCanvas(Vector2 window) const;

private:
    Vector2 m_Reference{1080.0f, 1920.0f};
    float m_Scale = 1.0f;
    Rect m_Viewport{0.0f, 0.0f, 1080.0f, 1920.0f};
};

} // namespace Engine

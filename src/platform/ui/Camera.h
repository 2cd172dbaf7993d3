#pragma once
// The orthographic view of the play field: centred on its object's position, showing
// 2 x orthographicSize world units from the bottom to the top of the window and as much
// width as the window's shape gives. Conversions use window pixels (origin top left, y
// down) for a given window size, or the current one (Screen::size()).
//
// Lifecycle: an enabled camera on an active object registers as a main-camera candidate
// (first enabled, first chosen); disabling or destroying it withdraws it.
#include "../Component.h"
#include "Affine2D.h"

namespace Engine {

class Camera : public Component {
public:
    static Camera* main();

    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    Color backgroundColor() const { return m_Background; }
    void SetBackgroundColor(Color color) { m_Background = color; }

    // Window pixels per world unit for a window of `screen` pixels.
    float PixelsPerUnit(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world, Vector2 screen) const;
    Vector3 ScreenToWorldPoint(Vector2 window, Vector2 screen) const; // z = 0
    Vector2 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 window) const;
    // World to window pixels as one map.
    Affine2D WorldToWindow(Vector2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_OrthographicSize = 8.0f;
    Color m_Background{0.05f, 0.06f, 0.1f, 1.0f};
};

} // namespace Engine

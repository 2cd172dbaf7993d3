/*
 * Maps between world units and window pixels through one affine map, which the point conversions
 * apply or invert. Enabled cameras queue in the runtime's list, and the one at its front is the
 * main camera.
 */
#include "Camera.h"

#include "../GameObject.h"
#include "../Runtime.h"
#include "../Scene.h"
#include "Screen.h"

#include <algorithm>
#include <vector>

namespace Engine {

Camera* Camera::main()
{
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || runtime->cameras().empty())
        return nullptr;
    return runtime->cameras().front();
}

void Camera::OnEnable() { gameObject().scene().runtime().cameras().push_back(this); }

void Camera::OnDisable() { std::erase(gameObject().scene().runtime().cameras(), this); }

float Camera::PixelsPerUnit(Vector2 screen) const
{
    // An orthographic size of 8 in a window 1920 high gives 1920 / 16 = 120 pixels per unit; a
    // size of zero or less falls back to 1.
    return m_OrthographicSize > 0.0f ? screen.y / (2.0f * m_OrthographicSize) : 1.0f;
}

Vector2 Camera::WorldToScreenPoint(Vector3 world, Vector2 screen) const
{
    return WorldToWindow(screen).Apply({world.x, world.y});
}

Vector3 Camera::ScreenToWorldPoint(Vector2 window, Vector2 screen) const
{
    const Vector2 p = WorldToWindow(screen).Inverse().Apply(window);
    return {p.x, p.y, 0.0f};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const { return WorldToScreenPoint(world, Screen::size()); }

Vector3 Camera::ScreenToWorldPoint(Vector2 window) const { return ScreenToWorldPoint(window, Screen::size()); }

Affine2D Camera::WorldToWindow(Vector2 screen) const
{
    const float ppu = PixelsPerUnit(screen);
    const Vector3 eye = transform().position();
    // x' = (x - eye.x) * ppu + w / 2;  y' = h / 2 - (y - eye.y) * ppu
    Affine2D m = Affine2D::Scale({ppu, -ppu});
    // The eye lands on the window's centre: with 120 pixels per unit, width 1080 and eye.x 1,
    // world x 1 gives 120 + 540 - 120 = 540.
    m.tx = screen.x * 0.5f - eye.x * ppu;
    m.ty = screen.y * 0.5f + eye.y * ppu;
    return m;
}

} // namespace Engine

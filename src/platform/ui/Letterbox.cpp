/*
 * Works out one scale and a centred viewport, from which two mutually inverse conversions between
 * canvas and window follow.
 */
#include "Letterbox.h"

#include <algorithm>

namespace Engine {

Letterbox::Letterbox(Vector2 reference, Vector2 screen) : m_Reference(reference)
{
    // An unusable size falls back to scale 1, which leaves WindowToCanvas no zero to divide by.
    if (reference.x <= 0.0f || reference.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        m_Scale = 1.0f;
        m_Viewport = {0.0f, 0.0f, reference.x, reference.y};
        return;
    }
    // The smaller ratio fits both sides: 1080 x 1920 in a 1920 x 1080 window gives 0.5625, a width
    // of 607.5 and side bars of 656.25.
    m_Scale = std::min(screen.x / reference.x, screen.y / reference.y);
    const float w = reference.x * m_Scale;
    const float h = reference.y * m_Scale;
    m_Viewport = {(screen.x - w) * 0.5f, (screen.y - h) * 0.5f, w, h};
}

Vector2 Letterbox::CanvasToWindow(Vector2 canvas) const
{
    return {m_Viewport.x + canvas.x * m_Scale, m_Viewport.y + (m_Reference.y - canvas.y) * m_Scale};
}

Vector2 Letterbox::WindowToCanvas(Vector2 window) const
{
    return {(window.x - m_Viewport.x) / m_Scale, m_Reference.y - (window.y - m_Viewport.y) / m_Scale};
}

} // namespace Engine

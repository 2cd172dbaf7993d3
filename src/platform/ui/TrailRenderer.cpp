#include "TrailRenderer.h"

#include "../Runtime.h"
#include "../Scene.h"
#include "../Time.h"
#include "../Transform.h"
#include "Painter.h"

namespace Engine {

void TrailRenderer::OnEnable()
{
    WorldRenderer::OnEnable();
    Clear();
    Note(Time::time());
}

void TrailRenderer::Update()
{
    if (!scene().runtime().framesDrawn()) {
        // Nothing will draw the trail: no points to keep until frames are drawn again.
        Clear();
        PauseUpdates();
        return;
    }
    Note(Time::time());
}

void TrailRenderer::Note(float now)
{
    while (!m_Points.empty() && now - m_Points.front().born > m_Time)
        m_Points.pop_front();
    if (!m_Emitting)
        return;
    const Vector3 p = transform().position();
    const Vector2 here{p.x, p.y};
    // The head follows the object; a new point starts once it has moved far enough.
    if (m_Points.size() >= 2 && Vector2::Distance(m_Points[m_Points.size() - 2].position, here) < m_MinDistance) {
        m_Points.back() = {here, now};
        return;
    }
    m_Points.push_back({here, now});
}

void TrailRenderer::Draw(DrawList& list, const Affine2D& worldToWindow)
{
    if (m_Points.size() < 2 || m_Time <= 0.0f)
        return;
    const float now = Time::time();
    m_Mesh.Clear();
    const std::size_t n = m_Points.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Along the trail: the direction of the neighbouring points, and its normal.
        const Vector2 before = m_Points[i > 0 ? i - 1 : i].position;
        const Vector2 after = m_Points[i + 1 < n ? i + 1 : i].position;
        const Vector2 dir = (after - before).Normalized();
        const Vector2 normal{-dir.y, dir.x};
        const float age = Mathf::Clamp01((now - m_Points[i].born) / m_Time);
        const float width = Mathf::LerpUnclamped(m_StartWidth, m_EndWidth, age) * 0.5f;
        const Color c = m_Gradient.Evaluate(age);
        const Vector2 p = m_Points[i].position;
        m_Mesh.vertices.push_back({p + normal * width, {age, 0.0f}, c});
        m_Mesh.vertices.push_back({p - normal * width, {age, 1.0f}, c});
        if (i > 0) {
            const int b = static_cast<int>(2 * i);
            for (int k : {b - 2, b - 1, b, b - 1, b + 1, b})
                m_Mesh.indices.push_back(k);
        }
    }
    Painter painter(list, worldToWindow, ClipRect{}, 1.0f);
    painter.Draw(0, m_Mesh, Color::White());
}

} // namespace Engine

#include "TrailRenderer.h"

#include "../Runtime.h"
#include "../Scene.h"
#include "../Time.h"
#include "../Transform.h"
#include "Painter.h"
#include "VisualQuality.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void TrailRenderer::OnEnable()
{
    WorldRenderer::OnEnable();
    scene().runtime().quality().AddTrail();
    Clear();
    Note(Time::time());
}

void TrailRenderer::OnDisable()
{
    WorldRenderer::OnDisable();
    scene().runtime().quality().RemoveTrail();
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

float TrailRenderer::KeptTime() const { return m_Time * scene().runtime().quality().trailTimeScale(); }

void TrailRenderer::Note(float now)
{
    // One point older than the kept time stays, so that the tail is cut where the time ends.
    const float kept = KeptTime();
    while (m_Points.size() >= 2 && now - m_Points[1].born > kept)
        m_Points.pop_front();
    if (!m_Emitting)
        return;
    const Vector3 p = transform().position();
    const Vector2 here{p.x, p.y};
    const std::size_t n = m_Points.size();
    if (n >= 2) {
        const VisualQuality& quality = scene().runtime().quality();
        const Vector2 from = m_Points[n - 2].position;
        const Vector2 along = m_Points[n - 1].position - from;
        const Vector2 to = here - from;
        const float reach = to.Magnitude();
        // Still on the line from the point before: the head moves on until it is a spacing away.
        const float cross = along.x * to.y - along.y * to.x;
        const bool straight = std::fabs(cross) <= 0.01f * along.Magnitude() * reach && Vector2::Dot(along, to) >= 0.0f;
        if (reach < m_MinDistance || (straight && reach < std::max(m_MinDistance, quality.trailSpacing(quality.trails())))) {
            m_Points.back() = {here, now};
            return;
        }
    }
    m_Points.push_back({here, now});
}

void TrailRenderer::Draw(DrawList& list, const Affine2D& worldToWindow)
{
    const float kept = KeptTime();
    if (m_Points.size() < 2 || kept <= 0.0f)
        return;
    const float now = Time::time();
    m_Mesh.Clear();
    const std::size_t n = m_Points.size();
    auto at = [&](std::size_t i) {
        // The tail: the first point moved along its segment to where the kept time ends.
        if (i == 0 && now - m_Points[0].born > kept) {
            const Point& older = m_Points[0];
            const Point& newer = m_Points[1];
            const float span = newer.born - older.born;
            const float f = span > 0.0f ? Mathf::Clamp01((now - kept - older.born) / span) : 1.0f;
            return Point{older.position + (newer.position - older.position) * f, now - kept};
        }
        return m_Points[i];
    };
    Point previous = at(0);
    for (std::size_t i = 0; i < n; ++i) {
        const Point point = i == 0 ? previous : at(i);
        // Along the trail: the direction of the neighbouring points, and its normal.
        const Vector2 before = i > 0 ? previous.position : point.position;
        const Vector2 after = i + 1 < n ? m_Points[i + 1].position : point.position;
        const Vector2 dir = (after - before).Normalized();
        const Vector2 normal{-dir.y, dir.x};
        const float age = Mathf::Clamp01((now - point.born) / kept);
        const float width = Mathf::LerpUnclamped(m_StartWidth, m_EndWidth, age) * 0.5f;
        const Color c = m_Gradient.Evaluate(age);
        m_Mesh.vertices.push_back({point.position + normal * width, {age, 0.0f}, c});
        m_Mesh.vertices.push_back({point.position - normal * width, {age, 1.0f}, c});
        if (i > 0) {
            const int b = static_cast<int>(2 * i);
            for (int k : {b - 2, b - 1, b, b - 1, b + 1, b})
                m_Mesh.indices.push_back(k);
        }
        previous = point;
    }
    Painter painter(list, worldToWindow, ClipRect{}, 1.0f);
    painter.Draw(0, m_Mesh, Color::White());
}

} // namespace Engine

/*
 * Keeps a list of moving points and turns them into a single textured mesh at each draw. Play
 * fills the list, Update ages, moves and erases its entries, and Draw rebuilds m_Mesh from what is
 * left, so size, fade and rotation come from a particle's age and are not stored. Sprite and start
 * colour are read at draw time, so changing them also affects particles in flight.
 */
#include "ParticleBurst.h"

#include "../Runtime.h"
#include "../Scene.h"
#include "../Time.h"
#include "../Transform.h"
#include "ImageMesh.h"
#include "Painter.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ParticleBurst::OnEnable()
{
    WorldRenderer::OnEnable();
    if (m_PlayOnEnable)
        Play();
}

void ParticleBurst::Play()
{
    const Vector3 origin = transform().position();
    m_Particles.clear();
    // Fewer at lower visual qualities (its random draws are its own, the play's are untouched).
    const float share = scene().runtime().quality().particleShare();
    // Rounded to the nearest whole number but at least 1 for a positive count: 12 at a share of
    // 0.5 gives 6, and 1 at 0.3 still gives 1.
    const int count = m_Count > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(m_Count) * share))) : 0;
    for (int i = 0; i < count; ++i) {
        const float angle = m_Random.Range(0.0f, 2.0f * Mathf::PI);
        const float speed = m_Random.Range(m_SpeedMin, m_SpeedMax);
        Particle p;
        p.position = {origin.x, origin.y};
        p.velocity = Vector2{std::cos(angle), std::sin(angle)} * speed;
        p.spin = m_Random.Range(-180.0f, 180.0f);
        m_Particles.push_back(p);
    }
}

void ParticleBurst::Stop() { m_Particles.clear(); }

void ParticleBurst::Update()
{
    const float dt = Time::deltaTime();
    // Exponential decay keeps drag independent of the frame rate: two steps of 0.05 s slow a
    // particle as much as one of 0.1 s, to about 0.82 at a drag of 2.
    const float slow = std::exp(-m_Drag * dt);
    for (Particle& p : m_Particles) {
        p.age += dt;
        p.velocity = p.velocity * slow + Vector2{0.0f, m_Gravity * dt};
        p.position += p.velocity * dt;
    }
    std::erase_if(m_Particles, [this](const Particle& p) { return p.age >= m_Lifetime; });
}

void ParticleBurst::Draw(DrawList& list, const Affine2D& worldToWindow)
{
    if (m_Particles.empty())
        return;
    m_Mesh.Clear();
    for (const Particle& p : m_Particles) {
        const float t = Mathf::Clamp01(p.age / m_Lifetime);
        const float half = Mathf::LerpUnclamped(m_StartSize, m_EndSize, t) * 0.5f;
        const Color c{1.0f, 1.0f, 1.0f, 1.0f - t * t};
        // Spin is the whole turn over a lifetime, not a rate: 180 at t = 0.5 gives 90 degrees.
        const float r = p.spin * t * Mathf::Deg2Rad;
        const Vector2 ax{std::cos(r) * half, std::sin(r) * half};
        const Vector2 ay{-ax.y, ax.x};
        m_Mesh.AddQuad({p.position - ax - ay, {m_Sprite.u0, m_Sprite.v1}, c}, {p.position + ax - ay, {m_Sprite.u1, m_Sprite.v1}, c},
                       {p.position + ax + ay, {m_Sprite.u1, m_Sprite.v0}, c}, {p.position - ax + ay, {m_Sprite.u0, m_Sprite.v0}, c});
    }
    Painter painter(list, worldToWindow, ClipRect{}, 1.0f);
    painter.Draw(m_Sprite.texture, m_Mesh, m_StartColor);
}

} // namespace Engine

#pragma once
// A one-shot spray of sprites (a block breaking, a tap on an empty field): Play() throws
// `count` particles from the object's position in random directions; each flies for its
// lifetime, slowed by drag and pulled by gravity, shrinking from startSize to endSize and
// fading out in the start colour. It reports stopped once every particle is gone. Plays by
// itself when enabled (playOnEnable). Its randomness is its own (seedable), so effects never
// change the game's random draws. At lower visual qualities it throws a share of its count.
#include "../Random.h"
#include "Mesh.h"
#include "Sprite.h"
#include "WorldRenderer.h"

#include <vector>

namespace Engine {

class ParticleBurst : public WorldRenderer {
public:
    void Play();
    void Stop(); // removes every particle at once
    bool isPlaying() const { return !m_Particles.empty(); }
    bool isStopped() const { return m_Particles.empty(); }
    std::size_t particleCount() const { return m_Particles.size(); }

    Color startColor() const { return m_StartColor; }
    void SetStartColor(Color color) { m_StartColor = color; }
    void SetSprite(const Sprite& sprite) { m_Sprite = sprite; }
    void SetCount(int count) { m_Count = count > 0 ? count : 0; }
    void SetLifetime(float seconds) { m_Lifetime = seconds > 0.0f ? seconds : 0.01f; }
    void SetSpeed(float min, float max) { m_SpeedMin = min; m_SpeedMax = max; }
    void SetSize(float start, float end) { m_StartSize = start; m_EndSize = end; }
    void SetGravity(float unitsPerSecond2) { m_Gravity = unitsPerSecond2; }
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }
    void SetSeed(std::uint64_t seed) { m_Random.Seed(seed); }

    void Draw(DrawList& list, const Affine2D& worldToWindow) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float spin = 0.0f;
    };

    std::vector<Particle> m_Particles;
    Rng m_Random{0x5eed};
    Sprite m_Sprite;
    Color m_StartColor = Color::White();
    int m_Count = 12;
    float m_Lifetime = 0.6f;
    float m_SpeedMin = 2.0f;
    float m_SpeedMax = 5.0f;
    float m_StartSize = 0.3f;
    float m_EndSize = 0.05f;
    float m_Gravity = -6.0f;
    float m_Drag = 2.0f;
    bool m_PlayOnEnable = true;
    Mesh m_Mesh;
};

} // namespace Engine

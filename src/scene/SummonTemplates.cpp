#include "scene/SummonTemplates.h"

#include "foundation/PhysicsLayer.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/ui/ColorGradient.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/TrailRenderer.h"
#include "playfield/FX_Splash.h"
#include "playfield/FX_Swirl.h"
#include "playfield/SelfDestructTimer.h"
#include "playfield/balls/BlackHoleBall.h"
#include "playfield/balls/BlockMoneyBall.h"
#include "playfield/balls/MeteorBall.h"

#include <cstdint>

using namespace Engine;
using namespace Vantor::Gameplay::Balls;

namespace {
// Drawing order around a summoned ball: its glow and smoke under its trail, the trail under
// the ball, and the coin's face on top of it.
constexpr int c_SmokeOrder = -4;
constexpr int c_GlowOrder = -3;
constexpr int c_TrailOrder = -1;
constexpr int c_FaceOrder = 1;
constexpr int c_EffectOrder = 2; // bursts over the blocks and the ball

constexpr Color c_FireGlow{1.0f, 0.5f, 0.15f, 0.8f};
constexpr Color c_VoidGlow{0.55f, 0.3f, 1.0f, 0.7f};
constexpr Color c_GoldGlow{1.0f, 0.82f, 0.25f, 0.7f};

// Every clone of a burst scatters its own way, without touching the game's random draws.
struct SummonEffectSeeds {
    std::uint64_t last = 0x50aa;
};

std::uint64_t NextSeed(Scene& scene)
{
    return ++scene.runtime().services().Get<SummonEffectSeeds>().last * 0x9E3779B97F4A7C15ull;
}

Sprite Glow() { return ProceduralArt::Ensure(TextureRegistry::Shared()).glow; }
Sprite Picture(std::string_view name) { return ProceduralArt::EnsureSummonPicture(TextureRegistry::Shared(), name); }

SpriteRenderer& Sprited(GameObject& object, const Sprite& sprite, float diameter, int order)
{
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetSize({diameter, diameter});
    renderer.SetSortingOrder(order);
    return renderer;
}

ParticleBurst& Burst(GameObject& object, const Sprite& sprite, int count, float lifetime, Vector2 speed, Vector2 size,
                     float gravity, Color colour)
{
    auto& burst = object.AddComponent<ParticleBurst>();
    burst.SetSprite(sprite);
    burst.SetCount(count);
    burst.SetLifetime(lifetime);
    burst.SetSpeed(speed.x, speed.y);
    burst.SetSize(size.x, size.y);
    burst.SetGravity(gravity);
    burst.SetStartColor(colour);
    burst.SetSortingOrder(c_EffectOrder);
    burst.SetSeed(NextSeed(object.scene()));
    return burst;
}

// A glow that swells to `diameter` and fades out over `seconds`, then ends itself.
GameObject& Flash(Scene& scene, Transform* parent, const char* name, float diameter, Color colour, float seconds)
{
    GameObject& flash = scene.CreateObject(name, parent);
    SpriteRenderer& sprite = Sprited(flash, Glow(), diameter, c_EffectOrder);
    sprite.SetGlow(true);
    sprite.SetColor(colour);
    auto& fx = flash.AddComponent<FX_Splash>();
    fx.m_Sprite = &sprite;
    fx.m_Duration = seconds;
    return flash;
}

// An effect left on its own: destroyed `seconds` after it starts, once its bursts are over.
void EndsAfter(GameObject& root, float seconds) { root.AddComponent<SelfDestructTimer>().countdown = seconds; }

// The meteor's burst: a fire flash as wide as the blocks it reaches, flames and embers.
Template FireExplosion(float radius)
{
    return [radius](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("FireExplosion", parent);
        const ProceduralArt::Sprites art = ProceduralArt::Ensure(TextureRegistry::Shared());
        Burst(root, art.flame, 14, 0.7f, {2.5f, 6.0f}, {0.5f, 0.1f}, -3.0f, Color::White());
        Burst(scene.CreateObject("Embers", &root.transform()), art.glow, 18, 1.0f, {1.0f, 4.0f}, {0.22f, 0.04f}, -4.0f,
              {1.0f, 0.78f, 0.3f, 1.0f});
        Flash(scene, &root.transform(), "Flash", 3.0f * radius, c_FireGlow, 0.45f);
        EndsAfter(root, 1.1f);
        return root;
    };
}

// The block-money ball's splash at a conversion: a gold ring swelling over the blocks it reached.
Template CoinSplash(float radius)
{
    return [radius](Scene& scene, Transform* parent) -> GameObject& {
        return Flash(scene, parent, "Splash", 2.0f * radius, c_GoldGlow, 0.35f);
    };
}

// The block-money ball's last burst: a shower of coins.
Template ExplosionCoins()
{
    return [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("ExplosionCoins", parent);
        const ProceduralArt::Sprites art = ProceduralArt::Ensure(TextureRegistry::Shared());
        Burst(root, art.coin, 16, 1.0f, {2.5f, 6.0f}, {0.42f, 0.2f}, -9.0f, Color::White());
        Flash(scene, &root.transform(), "Flash", 2.2f, c_GoldGlow, 0.3f);
        EndsAfter(root, 1.1f);
        return root;
    };
}

// The parts every summoned ball has: its record, sweep and lives on the ball, a trail in the
// record's colours, and a soft glow of its kind under it.
void Dress(Scene& scene, GameObject& root, Ball& ball, const SummonData& data, Color glow)
{
    const BallData& record = data.Ball;
    ball.BallData = &record;
    ball.m_CollisionRadius = record.CollisionRadius;
    ball.m_CollisionMask = record.CollisionMask;

    auto& trail = root.AddComponent<TrailRenderer>();
    trail.SetSortingOrder(c_TrailOrder);
    trail.SetTime(0.35f);
    trail.SetWidth(record.CollisionRadius * 1.5f, 0.0f);
    trail.SetColorGradient(record.BallTrailColor);
    ball.Trail = &trail;

    GameObject& halo = scene.CreateObject("Glow", &root.transform());
    SpriteRenderer& sprite = Sprited(halo, Glow(), 2.0f * data.AreaRadius + 4.0f * record.CollisionRadius, c_GlowOrder);
    sprite.SetGlow(true);
    sprite.SetColor(glow);
}

// The graphic child that keeps its own rotation (the ball upright whatever its heading).
GameObject& Graphic(Scene& scene, GameObject& root, Ball& ball)
{
    GameObject& graphic = scene.CreateObject("Graphic", &root.transform());
    ball.m_BallGraphic = &graphic;
    return graphic;
}

GameObject& Meteor(Scene& scene, Transform* parent, const SummonData& data, IAudioManager* audio)
{
    GameObject& root = scene.CreateObject("MeteorBall", parent);
    root.SetLayer(LayerNumber(PhysicsLayer::Balls));
    auto& meteor = root.AddComponent<MeteorBall>();
    meteor.m_Lives = data.Lives;
    meteor.m_CollRadius = data.AreaRadius;
    meteor.m_FireExplosion = FireExplosion(data.AreaRadius);
    meteor.m_AudioManager = audio;
    const float radius = data.Ball.CollisionRadius;
    // The burning rock first: it is the ball's picture, and bigger than its sweep by its flame.
    Sprited(Graphic(scene, root, meteor), Picture("meteor"), 3.2f * radius, 0);
    Dress(scene, root, meteor, data, c_FireGlow);

    // The smoke trail: long, wide and grey; let go at the burst, it fades where it hangs.
    GameObject& smoke = scene.CreateObject("HeavySmoke", &root.transform());
    auto& trail = smoke.AddComponent<TrailRenderer>();
    trail.SetSortingOrder(c_SmokeOrder);
    trail.SetTime(1.1f);
    trail.SetWidth(radius * 2.6f, radius * 0.6f);
    trail.SetColorGradient(ColorGradient(Color{0.45f, 0.42f, 0.4f, 0.4f}, Color{0.3f, 0.3f, 0.3f, 0.0f}));
    auto& timer = smoke.AddComponent<SelfDestructTimer>();
    timer.NullParentActivator = true;
    timer.countdown = 1.2f;
    meteor.m_HeavySmoke = &smoke;
    return root;
}

GameObject& BlackHole(Scene& scene, Transform* parent, const SummonData& data, IAudioManager* audio)
{
    GameObject& root = scene.CreateObject("BlackHoleBall", parent);
    root.SetLayer(LayerNumber(PhysicsLayer::Balls));
    auto& hole = root.AddComponent<BlackHoleBall>();
    hole.m_Lives = data.Lives;
    hole.m_CollRadius = data.AreaRadius;
    hole.m_AudioManager = audio;
    // The core, and the swirl that turns around it as wide as the blocks it drains.
    GameObject& graphic = Graphic(scene, root, hole);
    Sprited(graphic, Picture("black_hole"), 1.3f * data.AreaRadius, 0);
    GameObject& swirl = scene.CreateObject("Swirl", &graphic.transform());
    Sprited(swirl, Picture("swirl"), 2.0f * data.AreaRadius, c_FaceOrder);
    swirl.AddComponent<FX_Swirl>();
    hole.m_Graphic = &graphic;
    Dress(scene, root, hole, data, c_VoidGlow);
    return root;
}

GameObject& BlockMoney(Scene& scene, Transform* parent, const SummonData& data, IAudioManager* audio)
{
    GameObject& root = scene.CreateObject("BlockMoneyBall", parent);
    root.SetLayer(LayerNumber(PhysicsLayer::Balls));
    auto& ball = root.AddComponent<BlockMoneyBall>();
    ball.Lives = data.Lives;
    ball.m_CollRadius = data.AreaRadius;
    ball.m_SplashAnimation = CoinSplash(data.AreaRadius);
    ball.m_ExplosionCoins = ExplosionCoins();
    ball.m_AudioManager = audio;
    // The ball's own picture comes first (the ball's start tints it in the record's colour),
    // with the coin's face laid over it.
    const float diameter = 2.0f * data.Ball.CollisionRadius;
    GameObject& graphic = Graphic(scene, root, ball);
    Sprited(graphic, ProceduralArt::Ensure(TextureRegistry::Shared()).ball, diameter, 0);
    Sprited(scene.CreateObject("CoinFace", &graphic.transform()), Picture("coin_face"), diameter, c_FaceOrder);
    Dress(scene, root, ball, data, c_GoldGlow);
    return root;
}
} // namespace

Template SummonTemplates::For(const SummonData& data, IAudioManager* audio)
{
    const SummonData* record = &data;
    return [record, audio](Scene& scene, Transform* parent) -> GameObject& {
        switch (record->kind) {
        case SummonData::Kind::MeteorBall: return Meteor(scene, parent, *record, audio);
        case SummonData::Kind::BlackHole: return BlackHole(scene, parent, *record, audio);
        case SummonData::Kind::BlockMoneyBall: break;
        }
        return BlockMoney(scene, parent, *record, audio);
    };
}

#include "playfield/Ball.h"

#include "content/BallData.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/TweenService.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/TrailRenderer.h"
#include "foundation/Stat.h"
#include "foundation/Wiring.h"
#include "playfield/Block.h"

#include <cmath>

using namespace Engine;

namespace Vantor::Gameplay::Balls {

Vector2 Ball::heading() const
{
    const float rotation = transform().rotationZ();
    if (rotation != m_HeadingRotation) {
        m_HeadingRotation = rotation;
        m_Heading = transform().up();
    }
    return m_Heading;
}

void Ball::InitializeBall(const BallStats& stats, const Transform* spawnPoint, ResourceManager* resourceManager,
                          IUIManager* uiManager)
{
    // Checked once here; from now on the ball trusts them.
    Wiring::RequireNow("Ball", "m_SpawnPoint", spawnPoint);
    Wiring::RequireNow("Ball", "m_ResourceManager", resourceManager);
    Wiring::RequireNow("Ball", "m_UIManager", uiManager);
    m_Stats = stats;
    m_SpawnPoint = spawnPoint;
    m_ResourceManager = resourceManager;
    m_UIManager = uiManager;
}

void Ball::Start()
{
    UpdateStats();
    InitializeGraphic();
}

void Ball::UpdateStats()
{
    if (m_Stats.Speed != nullptr)
        m_MovementSpeed = m_Stats.Speed->CalculatedValue;
    if (m_Stats.TypedDamage != nullptr)
        m_Damage = m_Stats.TypedDamage->CalculatedValue;
}

void Ball::InitializeGraphic()
{
    if (BallData == nullptr)
        return;
    if (auto* sprite = gameObject().GetComponentInChildren<SpriteRenderer>()) {
        TextureRegistry& textures = TextureRegistry::Shared();
        const TextureId picture = BallData->BallSprite.empty() ? 0 : textures.Find("art/" + BallData->BallSprite);
        if (picture != 0) {
            sprite->SetSprite(textures.MakeSprite(picture));
        } else {
            // The kind's mark in the ball, in the kind's colour.
            sprite->SetSprite(ProceduralArt::EnsureMarkedBall(textures, BallData->BallMark));
            sprite->SetColor(BallData->BallColor);
        }
    }
    if (auto* trail = gameObject().GetComponentInChildren<TrailRenderer>())
        trail->SetColorGradient(BallData->BallTrailColor);
}

void Ball::Update()
{
    Transform& t = transform();
    const Vector3 p0 = t.position();
    const Vector2 h = heading();
    const float step = m_MovementSpeed * Time::deltaTime();
    m_MoveDirection = Vector3{h.x, h.y, 0.0f} * step;
    t.SetPosition(p0 + m_MoveDirection);
    // The distance moved: the heading is unit length, so no square root is needed.
    const float distance = std::fabs(step);
    // Most steps fly on along their clear path: they end here, with no cast set up.
    if (Physics2D::StaysOnPath({p0.x, p0.y}, m_CollisionRadius, h, distance, m_CollisionMask, m_Path))
        return;
    CastStep({p0.x, p0.y}, h, distance);
}

void Ball::CastStep(Vector2 origin, Vector2 direction, float distance)
{
    const RaycastHit2D hit = Physics2D::CircleCast(origin, m_CollisionRadius, direction, distance, m_CollisionMask, m_Path);
    if (!hit)
        return;
    switch (hit.gameObject->layer()) {
    case c_ObstacleLayer: ObstacleContact(hit); break;
    case c_BallLayer: BallContact(hit); break;
    case c_BlockLayer: BlockContact(hit, m_Damage); break;
    default: break;
    }
}

void Ball::ReflectTrajectory(const RaycastHit2D& hit)
{
    // The ball flies on along the reflected vector itself; its rotation follows for what
    // is drawn, and is noted as the heading's, so that the next step does not turn it back
    // into a sine and a cosine.
    const Vector2 r = Vector2::Reflect(heading(), hit.normal).Normalized();
    const float a = std::atan2(r.y, r.x);
    transform().SetRotationZ(a * 57.29578f - 90.0f);
    m_Heading = r;
    m_HeadingRotation = transform().rotationZ();
    const float k = m_CollisionRadius * 1.05f;
    const float z = transform().position().z;
    transform().SetPosition({hit.point.x + hit.normal.x * k, hit.point.y + hit.normal.y * k, z});
    if (m_BallGraphic != nullptr)
        m_BallGraphic->transform().ResetWorldRotation();
}

void Ball::BlockContact(const RaycastHit2D& hit, float /*damage*/)
{
    ReflectTrajectory(hit);
    Damage(hit);
}

void Ball::BallContact(const RaycastHit2D& /*hit*/) {}

void Ball::ObstacleContact(const RaycastHit2D& hit) { ReflectTrajectory(hit); }

void Ball::Damage(const RaycastHit2D& hit)
{
    if (auto* block = hit.gameObject->GetComponent<Block>())
        block->BlockHit(CalculateCriticalStrikeChance());
}

float Ball::CalculateCriticalStrikeChance()
{
    const float x = Random::Range(0.0f, 1.0f);
    // A ball without its kind's stats (one that no roster spawned) never strikes critically.
    if (m_Stats.CriticalStrikeChance == nullptr || x > m_Stats.CriticalStrikeChance->CalculatedValue)
        return m_Damage;
    const float critical = m_Damage * m_Stats.CriticalStrikeDamage->CalculatedValue;
    m_UIManager->SpawnFloatingText(m_UIManager->formatter().GeneralAmount(critical), &transform(),
                                   FloatingTextStyle::e_Style::Critical);
    return critical;
}

void Ball::BounceOffWallsInside()
{
    const std::uint32_t walls = m_CollisionMask & LayerMask(PhysicsLayer::Obstacles);
    if (walls == 0)
        return;
    const Vector3 end = transform().position();
    const Vector3 start = end - m_MoveDirection;
    const float distance = Vector2(m_MoveDirection).Magnitude();
    const RaycastHit2D wall = Physics2D::CircleCast({start.x, start.y}, m_CollisionRadius, heading(), distance, walls);
    if (wall && wall.gameObject != nullptr && wall.gameObject->layer() == c_ObstacleLayer)
        ObstacleContact(wall);
}

void Ball::DestroyBall() { gameObject().Destroy(); }

void Ball::OnDisable()
{
    // A reset cut short by the ball leaving the field must not leave it without a radius.
    if (m_Resets > 0) {
        m_Resets = 0;
        m_CollisionRadius = m_SavedRadius;
        if (Trail != nullptr)
            Trail->SetEnabled(true);
    }
}

Routine Ball::ResetPosition()
{
    // Overlapping resets (two levels within 0.75 s) share one saved radius: the first one
    // keeps it and the last one to end gives it back.
    if (m_Resets++ == 0)
        m_SavedRadius = m_CollisionRadius;
    m_CollisionRadius = 0.0f;
    if (Trail != nullptr)
        Trail->SetEnabled(false);
    if (m_BallGraphic != nullptr)
        Tweens::Service().Scale(m_BallGraphic->transform(), 0.0f, 0.1f).SetEase(Ease::InQuad);

    co_await WaitForSeconds(0.75);

    if (m_BallGraphic != nullptr)
        Tweens::Service().Scale(m_BallGraphic->transform(), 0.45f, 0.25f).SetEase(Ease::InQuad);
    if (--m_Resets == 0)
        m_CollisionRadius = m_SavedRadius;
    if (Trail != nullptr)
        Trail->SetEnabled(true);
    transform().SetPosition(m_SpawnPoint->position());
    transform().SetRotationZ(static_cast<float>(Random::Range(-45, 45)));
}

} // namespace Vantor::Gameplay::Balls

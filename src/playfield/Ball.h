#pragma once
// A ball: flies straight along its heading (its up vector) at its own speed, sweeps its
// circle over the distance of each frame and hands a hit to a contact operation by the
// layer that was hit: 7 obstacles, 6 balls, 3 blocks. The base ball reflects off blocks
// and obstacles and damages blocks, sometimes with a critical strike. The special kinds
// derive from it and replace the contact operations.
//
// Lifecycle: cloned from its kind's template by the roster (or a skill), which calls
// InitializeBall with its kind's stats; at start it reads them and shows its graphic; it
// flies every frame until the roster destroys it or the scene ends.
#include "foundation/PhysicsLayer.h"
#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/physics/ClearPath.h"
#include "platform/physics/RaycastHit2D.h"
#include "playfield/BallStats.h"

#include <cstdint>

namespace Engine {
class GameObject;
class TrailRenderer;
class Transform;
} // namespace Engine
struct BallData;
class ResourceManager;
class IUIManager;

namespace Vantor::Gameplay::Balls {

// Aligned to a cache line, with what every frame reads and writes first: the frame of
// hundreds of balls then reads two lines of each.
class alignas(64) Ball : public Engine::Component {
public:
    // The layers a ball's contacts tell apart.
    static constexpr int c_ObstacleLayer = LayerNumber(PhysicsLayer::Obstacles);
    static constexpr int c_BallLayer = LayerNumber(PhysicsLayer::Balls);
    static constexpr int c_BlockLayer = LayerNumber(PhysicsLayer::Blocks);

    float m_MovementSpeed = 0.0f;
    float m_CollisionRadius = 0.38f;
    std::uint32_t m_CollisionMask = LayerMask(PhysicsLayer::Blocks, PhysicsLayer::Obstacles);

private:
    // The heading and the rotation it belongs to: a reflection sets both; a rotation set
    // from elsewhere (a reset, a spawn) is turned into a heading at the next step.
    mutable float m_HeadingRotation = 1e30f;
    mutable Engine::Vector2 m_Heading;
    // The stretch ahead that the ball flies touching nothing: the physics world lays it,
    // and steps on it end without a cast.
    Engine::ClearPath m_Path;

public:
    Engine::Vector3 m_MoveDirection;
    float m_Damage = 0.0f;
    const ::BallData* BallData = nullptr;
    // Set and checked by InitializeBall. A ball that no roster spawned (the bench's) has
    // none: it never strikes critically and is never reset.
    ResourceManager* m_ResourceManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    // Parts of the kind's template, optional by design: a bare ball (the bench's) has none.
    Engine::GameObject* m_BallGraphic = nullptr;
    Engine::TrailRenderer* Trail = nullptr;

    // Virtual slots, in this order.
    virtual void UpdateStats();
    virtual void BlockContact(const Engine::RaycastHit2D& hit, float damage);
    virtual void BallContact(const Engine::RaycastHit2D& hit);
    virtual void ObstacleContact(const Engine::RaycastHit2D& hit);
    virtual void Damage(const Engine::RaycastHit2D& hit);
    virtual void InitializeGraphic();

    void ReflectTrajectory(const Engine::RaycastHit2D& hit);
    void DestroyBall();
    // The kind's stats and the point the level-completed reset brings the ball back to.
    void InitializeBall(const BallStats& stats, const Engine::Transform* spawnPoint, ResourceManager* resourceManager,
                        IUIManager* uiManager);
    // The level-completed reset: shrink, keep flying without a radius for 0.75 s, then
    // reappear at the spawn point with a random heading.
    Engine::Routine ResetPosition();

    // The heading: the local y axis in the plane.
    Engine::Vector2 heading() const;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // For a ball that passes through blocks: inside a block the frame's sweep meets the
    // block first, at no distance, so a wall the block stands against would never be the
    // first hit and the ball would fly on out of the field. The frame's sweep is made again
    // against the walls and obstacles alone, and a wall found there is bounced off as usual.
    void BounceOffWallsInside();

    BallStats m_Stats;
    const Engine::Transform* m_SpawnPoint = nullptr;

private:
    float CalculateCriticalStrikeChance();
    // The step's cast and its contact, for a step that leaves its clear path.
    [[gnu::noinline]] void CastStep(Engine::Vector2 origin, Engine::Vector2 direction, float distance);
    float m_SavedRadius = 0.38f;
    int m_Resets = 0; // resets under way; the radius comes back when the last one ends
};

} // namespace Vantor::Gameplay::Balls

/*
 * Contacts drive this ball: BlockContact destroys the blocks in range and costs no life, while
 * ObstacleContact reflects and spends one through Lifetime, which leaves the explosion and the
 * smoke behind before destroying the ball.
 */
#include "playfield/balls/MeteorBall.h"

#include "content/BallData.h"
#include "interface/IAudioManager.h"
#include "platform/GameObject.h"
#include "platform/ui/TrailRenderer.h"
#include "playfield/Block.h"
#include "playfield/balls/BlocksAround.h"

using namespace Engine;

namespace Vantor::Gameplay::Balls {

void MeteorBall::UpdateStats()
{
    if (BallData != nullptr)
        m_MovementSpeed = BallData->Speed;
}

void MeteorBall::BlockContact(const RaycastHit2D& /*hit*/, float /*damage*/)
{
    bool struck = false;
    // Find returns a finished list, so blocks that leave the field during the loop do not disturb
    // it.
    for (Block* block : BlocksAround::Find(transform().position(), m_CollRadius, m_CollMask)) {
        block->BlockDestroyed();
        struck = true;
    }
    // Tested after the loop so that one contact sounds once, however many blocks it destroyed.
    if (struck && m_AudioManager != nullptr && m_AudioManager->AudioLibrary.MeteorImpact)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.MeteorImpact, 0.7f);
    // A block that outlives the meteor (one that cannot be destroyed) lets it pass inside.
    BounceOffWallsInside();
}

void MeteorBall::ObstacleContact(const RaycastHit2D& hit)
{
    ReflectTrajectory(hit);
    Lifetime(1.0f);
}

void MeteorBall::Lifetime(float impact)
{
    m_Lives -= impact;
    if (m_Lives > 0.0f || gameObject().IsDestroyed())
        return;
    const Vector3 at = transform().position();
    if (m_FireExplosion)
        scene().Instantiate(m_FireExplosion, at, 0.0f, nullptr);
    if (m_HeavySmoke != nullptr) {
        // Must happen before the ball is destroyed, since a child would go with its parent;
        // emission stops so that the detached trail gets no new points.
        m_HeavySmoke->transform().SetParent(nullptr);
        if (auto* smoke = m_HeavySmoke->GetComponent<TrailRenderer>())
            smoke->SetEmitting(false);
        m_HeavySmoke = nullptr;
    }
    if (m_AudioManager != nullptr && m_AudioManager->AudioLibrary.MeteorExplosion)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.MeteorExplosion, 1.0f);
    gameObject().Destroy();
}

} // namespace Vantor::Gameplay::Balls

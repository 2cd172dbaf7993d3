/*
 * Handles a block contact as the reflection and the direct damage, then spawns unparented pellets
 * that share this ball's stats and managers.
 */
#include "playfield/balls/ShotgunBall.h"

#include "content/BallData.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "playfield/Block.h"
#include "foundation/Stat.h"
#include "playfield/balls/ShotgunPellet.h"

using namespace Engine;

namespace Vantor::Gameplay::Balls {

void ShotgunBall::BlockContact(const RaycastHit2D& hit, float /*damage*/)
{
    ReflectTrajectory(hit);
    Damage(hit);
    if (hit.gameObject->GetComponent<Block>() == nullptr || !m_ShotgunPellet)
        return;
    // The calculated stat wins when there is one; otherwise the ball's own speed serves. It is
    // read once, so all pellets of a burst fly equally fast.
    const float speed = m_Stats.Speed != nullptr ? m_Stats.Speed->CalculatedValue : m_MovementSpeed;
    const Vector3 at = transform().position();
    for (int i = 0; i < m_NumberOfPellets; ++i) {
        const float rotation = static_cast<float>(Random::Range(-45, 45));
        GameObject& clone = scene().Instantiate(m_ShotgunPellet, at, rotation, nullptr);
        auto* pellet = clone.GetComponent<ShotgunPellet>();
        if (pellet == nullptr)
            continue;
        pellet->InitializeBall(m_Stats, m_SpawnPoint, m_ResourceManager, m_UIManager);
        pellet->m_NumberOfPellets = static_cast<float>(m_NumberOfPellets);
        // Set after InitializeBall so that the shotgun's speed stands, whatever that call assigns.
        pellet->m_MovementSpeed = speed;
    }
}

} // namespace Vantor::Gameplay::Balls

/*
 * Copies the shotgun's shared stats into the pellet once at start, then at each block contact
 * reflects, strikes and spends one life.
 */
#include "playfield/balls/ShotgunPellet.h"

#include "content/BallData.h"
#include "platform/GameObject.h"
#include "platform/ui/SpriteRenderer.h"
#include "foundation/Stat.h"
#include "playfield/Block.h"

namespace Vantor::Gameplay::Balls {

void ShotgunPellet::Start()
{
    if (m_Stats.Speed == nullptr || BallData == nullptr)
        return;
    if (m_Image != nullptr)
        m_Image->SetColor(BallData->BallColor);
    m_MovementSpeed = m_Stats.Speed->CalculatedValue;
    // With damage 90 and 3 pellets this stores 30; Damage() divides again, so a block takes 10.
    if (m_Stats.Damage != nullptr)
        m_Damage = m_Stats.Damage->CalculatedValue / Share();
}

void ShotgunPellet::BlockContact(const Engine::RaycastHit2D& hit, float /*damage*/)
{
    ReflectTrajectory(hit);
    Damage(hit);
    Lifetime(1.0f);
}

void ShotgunPellet::Damage(const Engine::RaycastHit2D& hit)
{
    if (auto* block = hit.gameObject->GetComponent<Block>())
        block->BlockHit(m_Damage / Share());
}

void ShotgunPellet::Lifetime(float impact)
{
    m_Lives -= impact;
    // Contacts that arrive after the last life is spent still lower the count but do not request
    // destruction twice.
    if (m_Lives <= 0.0f && !gameObject().IsDestroyed())
        gameObject().Destroy();
}

} // namespace Vantor::Gameplay::Balls

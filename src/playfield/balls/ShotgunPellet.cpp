#include "playfield/balls/ShotgunPellet.h"

#include "content/BallData.h"
#include "platform/GameObject.h"
#include "platform/ui/SpriteRenderer.h"
#include "playfield/Block.h"
#include "roster/BallManager.h"

namespace Vantor::Gameplay::Balls {

void ShotgunPellet::Start()
{
    if (m_BallManager == nullptr || BallData == nullptr)
        return;
    const auto id = static_cast<std::size_t>(BallData->BallID);
    if (m_Image != nullptr && id < m_BallManager->BallData.size() && m_BallManager->BallData[id] != nullptr)
        m_Image->SetColor(m_BallManager->BallData[id]->BallColor);
    if (id < m_BallManager->m_BallSpeed.size())
        m_MovementSpeed = m_BallManager->m_BallSpeed[id].CalculatedValue;
    if (id < m_BallManager->m_BallDamage.size())
        m_Damage = m_BallManager->m_BallDamage[id].CalculatedValue / Share();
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
    if (m_Lives <= 0.0f && !gameObject().IsDestroyed())
        gameObject().Destroy();
}

} // namespace Vantor::Gameplay::Balls

#include "playfield/balls/FireBall.h"

#include "platform/GameObject.h"
#include "playfield/Block.h"

namespace Vantor::Gameplay::Balls {

void FireBall::BlockContact(const Engine::RaycastHit2D& hit, float /*damage*/)
{
    ReflectTrajectory(hit);
    Damage(hit);
    auto* block = hit.gameObject->GetComponent<Block>();
    // A block broken by the hit is back in its pool: a fire set now would smoulder there.
    if (block != nullptr && block->gameObject().activeInHierarchy())
        block->SetOnFire(m_Damage);
}

} // namespace Vantor::Gameplay::Balls

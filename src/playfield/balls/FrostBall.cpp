#include "playfield/balls/FrostBall.h"

#include "platform/GameObject.h"
#include "playfield/Block.h"

namespace Vantor::Gameplay::Balls {

void FrostBall::BlockContact(const Engine::RaycastHit2D& hit, float /*damage*/)
{
    ReflectTrajectory(hit);
    Damage(hit);
    auto* block = hit.gameObject->GetComponent<Block>();
    // A block broken by the hit is back in its pool and is thawed when it is laid out again.
    if (block != nullptr && block->gameObject().activeInHierarchy())
        block->Frozen();
}

} // namespace Vantor::Gameplay::Balls

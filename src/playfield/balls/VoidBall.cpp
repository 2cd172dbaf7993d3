/*
 * Adds up the frame time of block contacts and strikes once it reaches the interval.
 */
#include "playfield/balls/VoidBall.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "playfield/Block.h"

using namespace Engine;

namespace Vantor::Gameplay::Balls {

void VoidBall::BlockContact(const RaycastHit2D& hit, float /*damage*/)
{
    if (auto* block = hit.gameObject->GetComponent<Block>()) {
        HitTimer += Time::deltaTime();
        if (HitTimer >= DamageInterval) {
            block->BlockHit(m_Damage);
            // Time beyond the interval is dropped: with 0.1 s frames and an interval of 0.25 s,
            // every third contact strikes.
            HitTimer = 0.0f;
        }
    }
    BounceOffWallsInside();
}

} // namespace Vantor::Gameplay::Balls

#include "playfield/balls/VoidBall.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Physics2D.h"
#include "playfield/Block.h"

using namespace Engine;

namespace Vantor::Gameplay::Balls {

void VoidBall::BlockContact(const RaycastHit2D& hit, float /*damage*/)
{
    if (auto* block = hit.gameObject->GetComponent<Block>()) {
        HitTimer += Time::deltaTime();
        if (HitTimer >= DamageInterval) {
            block->BlockHit(m_Damage);
            HitTimer = 0.0f;
        }
    }
    BounceOffWallsInside();
}

// Inside a block the frame's sweep meets the block first, at no distance, so a wall that
// the block stands against is never the first hit: the ball would fly on through the wall
// and out of the field. The frame's sweep is therefore made again against the walls and
// obstacles alone, and a wall found there is bounced off as usual.
void VoidBall::BounceOffWallsInside()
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

} // namespace Vantor::Gameplay::Balls

/*
 * Turns a single block contact into an area hit. The ball reflects first, then the colliders
 * around its position are gathered, the splash is spawned and the blocks among them are struck, so
 * the list is complete before the first block takes damage.
 */
#include "playfield/balls/SplashBall.h"

#include "content/BallData.h"
#include "platform/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/SpriteRenderer.h"
#include "playfield/Block.h"

#include <algorithm>
#include <vector>

using namespace Engine;

namespace Vantor::Gameplay::Balls {

void SplashBall::BlockContact(const RaycastHit2D& hit, float /*damage*/)
{
    ReflectTrajectory(hit);
    const Vector3 at = transform().position();
    // The circle stays where the ball now is: no sweep.
    const std::vector<RaycastHit2D> around = Physics2D::CircleCastAll({at.x, at.y}, m_CollRadius, heading(), 0.0f, m_CollMask);

    if (m_SplashAnimation) {
        GameObject& splash = scene().Instantiate(m_SplashAnimation, at, 0.0f, &transform());
        // A splash without a sprite renderer, or a ball without data, skips only the tint; the
        // splash is spawned either way.
        if (auto* sprite = splash.GetComponentInChildren<SpriteRenderer>(); sprite != nullptr && BallData != nullptr)
            sprite->SetColor(BallData->BallColor);
    }

    // Once per block, even for a block made of several colliders.
    std::vector<Block*> struck;
    for (const RaycastHit2D& found : around) {
        auto* block = found.gameObject != nullptr ? found.gameObject->GetComponent<Block>() : nullptr;
        // Objects on the mask that carry no Block are skipped too.
        if (block == nullptr || std::find(struck.begin(), struck.end(), block) != struck.end())
            continue;
        struck.push_back(block);
        block->BlockHit(m_Damage);
    }
}

} // namespace Vantor::Gameplay::Balls

/*
 * Runs one overlap query on the x and y of the point and reduces the colliders it returns to a
 * list of distinct blocks.
 */
#include "playfield/balls/BlocksAround.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "playfield/Block.h"

#include <algorithm>

using namespace Engine;

namespace Vantor::Gameplay::Balls {

std::vector<Block*> BlocksAround::Find(Vector3 at, float radius, std::uint32_t mask)
{
    std::vector<Block*> found;
    for (const Collider2D* collider : Physics2D::OverlapCircleAll({at.x, at.y}, radius, mask)) {
        auto* block = collider != nullptr ? collider->gameObject().GetComponent<Block>() : nullptr;
        // A block with two colliders in the circle is met twice; without this search a caller
        // would strike it twice.
        if (block != nullptr && std::find(found.begin(), found.end(), block) == found.end())
            found.push_back(block);
    }
    return found;
}

} // namespace Vantor::Gameplay::Balls

#pragma once
// What the summoned balls call "the blocks around" them: every block whose collider lies
// within a radius of a point, against a layer mask, found by a circle that stays in place
// (no sweep). Each block comes once, even one made of several colliders, in the order the
// physics world finds them. Stateless.
#include "platform/Vector.h"

#include <cstdint>
#include <vector>

namespace Vantor::Gameplay::Balls {

class Block;

class BlocksAround {
public:
    BlocksAround() = delete;
    static std::vector<Block*> Find(Engine::Vector3 at, float radius, std::uint32_t mask);
};

} // namespace Vantor::Gameplay::Balls

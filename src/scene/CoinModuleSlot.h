#pragma once
// One coin module slot of the upgrade screen as the player sees it: a card with the module's
// picture at its left, its title, description with the green bonus and level bar in the
// middle, its level and buy button (a coin and the price) at its right, and the locked
// overlay over all of it while the tier is closed. Static, no instances; used by the coin
// modules' builder for each of the forty slots.
#include "platform/Scene.h"

#include <string>

namespace Engine {
class Transform;
}
struct GameSceneParts;
class Module;

class CoinModuleSlot {
public:
    CoinModuleSlot() = delete;
    // The slot "Module<index>" in `tier`, `height` units tall from `top` units below its top,
    // wired to the scene's managers; `lockedText` is what its overlay says.
    static Module& Build(const GameSceneParts& parts, Engine::Transform& tier, int index, float top, float height,
                         const std::string& lockedText);
};

#pragma once
// Lays out one gem module slot of the upgrade screen's gem tab, a sibling of the coin
// module slots: a card with the module's picture, its title and description with the
// bonus, a bar of the level against the maximum, the level, and a buy button with a gem
// before its price. It wires the slot's labels, picture, bar and button (bound to
// ModulePremium::UpgradeModule) and the slot's collaborators. Static, no instances; called
// by GemModulesBuilder once per gem module.
//
// Scene paths under the slot (named GemModule<i>): Picture/Image, Title/Text,
// Description/Text, Slider (with Slider/Fill and Slider/MinMax), Level/Text,
// UpgradeButton (its price in its child "Price").
#include "platform/Scene.h"

namespace Engine {
class Transform;
}
struct GameSceneParts;
class ModulePremium;

class GemModuleSlot {
public:
    GemModuleSlot() = delete;

    // Slot `index` across `list`, `top` below its top edge, `height` high.
    static ModulePremium& Build(const GameSceneParts& parts, Engine::Transform& list, int index, float top,
                                float height);
};

#pragma once
// Lays out one gem module slot of the upgrade screen's gem tab: a card with the module's
// picture, its title and description with the bonus, its level, a bar of the level against
// the maximum, and a buy button with a gem before its price. It wires the slot's labels,
// picture, bar and button (bound to ModulePremium::UpgradeModule) and the slot's
// collaborators. Static, no instances; called by GemModulesBuilder once per gem module.
//
// Scene paths under the slot (named GemModule<i>): Picture/Image, Title/Text,
// Description/Text, Level/Text, Bar (with Bar/Fill and Bar/Values/Text),
// UpgradeButton (its price in its child "Price").
#include "platform/Scene.h"

#include <string>

namespace Engine {
class Transform;
}
struct GameSceneParts;
class ModulePremium;

class GemModuleSlot {
public:
    GemModuleSlot() = delete;

    // The card's height in canvas units; the list shrinks them alike when they do not fit.
    static constexpr float Height = 236.0f;

    static ModulePremium& Build(Engine::Scene& scene, Engine::Transform& list, const std::string& name, float width,
                                const GameSceneParts& parts);
};

#pragma once
// One tier of coin modules on the upgrade screen: its name ("Tier I" ... "Tier X"), the
// upgrades still missing before it opens, and its four module slots. It opens once the
// run's coin module upgrades reach the tier's requirement.
//
// Lifecycle: the scene builder lays it out with its slots; the module manager calls
// InitializeTier at load and UpdateTier on every refresh of the coin modules.
#include "foundation/IWired.h"
#include "platform/Component.h"

#include <vector>

namespace Engine {
class TextLabel;
}
class ModuleManager;
class Module;

class GUIModuleTier : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    ModuleManager* m_ModuleManager = nullptr;
    int TierID = 0;
    std::vector<Module*> TierModules; // the tier's four slots
    Engine::TextLabel* m_TierNameText = nullptr;
    Engine::TextLabel* m_UpgradeRequirementText = nullptr;

    void InitializeTier(int id);
    void UpdateTier();

private:
    void UpdateTierModules(bool IsUnlocked);
};

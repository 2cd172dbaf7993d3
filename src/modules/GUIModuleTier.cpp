/*
 * Fills a tier's slots from the shared module order data, then on refresh compares the manager's
 * upgrade count with the tier's requirement to show either the shortfall or the unlocked modules.
 * InitializeTier has to come first, since UpdateTier works from the TierID it stores.
 */
#include "modules/GUIModuleTier.h"

#include "foundation/Wiring.h"
#include "modules/Module.h"
#include "modules/ModuleManager.h"
#include "platform/ui/TextLabel.h"

#include <array>
#include <cstddef>
#include <string>

namespace {
constexpr std::array<const char*, ModuleOrderData::c_TierCount> c_TierNames = {
    "Tier I", "Tier II", "Tier III", "Tier IV", "Tier V", "Tier VI", "Tier VII", "Tier VIII", "Tier IX", "Tier X"};
} // namespace

void GUIModuleTier::InitializeTier(int id)
{
    // Stored even when out of range; UpdateTier makes the same check and then does nothing.
    TierID = id;
    if (id < 0 || id >= ModuleOrderData::c_TierCount)
        return;
    const std::vector<ModuleData>& modules = m_ModuleManager->ModuleOrderData->Tiers[static_cast<std::size_t>(id)];
    // Stops at the shorter list, so surplus slots stay uninitialized and surplus records are not
    // shown.
    for (std::size_t j = 0; j < TierModules.size() && j < modules.size(); ++j) {
        TierModules[j]->m_SlotTier = id;
        TierModules[j]->InitializeModule(modules[j]);
    }
    m_TierNameText->SetText(c_TierNames[static_cast<std::size_t>(id)]);
}

void GUIModuleTier::UpdateTier()
{
    if (TierID < 0 || TierID >= ModuleOrderData::c_TierCount)
        return;
    // A requirement of 30 with 22 upgrades bought leaves 8 missing; 0 or less means the tier is
    // open.
    const int missing = m_ModuleManager->ModuleOrderData->TierUpgradeRequirements[static_cast<std::size_t>(TierID)] -
                        m_ModuleManager->CoinModuleUpgradesCount;
    if (missing > 0) {
        m_UpgradeRequirementText->SetText(std::to_string(missing) + " upgrades to unlock Tier");
        // While the tier is locked its modules are not refreshed from here.
        return;
    }
    m_UpgradeRequirementText->SetText("");
    UpdateTierModules(true);
}

void GUIModuleTier::UpdateTierModules(bool IsUnlocked)
{
    for (Module* module : TierModules)
        module->UpdateModule(TierID, IsUnlocked);
}

void GUIModuleTier::CheckWiring(Wiring& wiring) const
{
    wiring.Require("GUIModuleTier", "m_ModuleManager", m_ModuleManager);
    wiring.Require("GUIModuleTier", "m_TierNameText", m_TierNameText);
    wiring.Require("GUIModuleTier", "m_UpgradeRequirementText", m_UpgradeRequirementText);
    for (const Module* module : TierModules)
        wiring.Require("GUIModuleTier", "TierModules", module);
}

/*
 * Passes the manager's refresh, data hand-out and start on to the gem slots, in slot order.
 */
#include "modules/ModuleManager.h"

#include "modules/ModulePremium.h"

#include <cstddef>

// The gem modules' half of the manager.

void ModuleManager::UpdateGemModules(float /*delay*/)
{
    ++GemModuleRefreshes;
    for (ModulePremium* slot : GemModules)
        slot->UpdateModule(false);
}

void ModuleManager::AssignPremiumModulesData()
{
    if (ModulePremiumOrderData == nullptr)
        return;
    const auto& modules = ModulePremiumOrderData->ModulePremiumData;
    // Stops at the shorter list, so a slot without a matching module keeps the data it had.
    for (std::size_t i = 0; i < GemModules.size() && i < modules.size(); ++i)
        GemModules[i]->ModuleData = modules[i];
}

void ModuleManager::StartGemModules()
{
    for (ModulePremium* slot : GemModules)
        slot->StartModule();
}

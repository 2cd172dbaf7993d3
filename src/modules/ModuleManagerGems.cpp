#include "modules/ModuleManager.h"

#include "foundation/SavedKeys.h"
#include "modules/ModulePremium.h"

#include <cstddef>

// The gem modules' half of the manager.

namespace {
// The gem levels as saved ("GML" + id), one per slot, when the list does not hold them yet:
// the loader's module step sizes and fills it first; until it does, handing the slots their
// modules reads them here, so a slot never shows or prices a level it does not own.
void ReadGemLevelsIfUnread(ModuleManager& manager)
{
    if (manager.GemModuleLevel.size() == manager.GemModules.size())
        return;
    manager.GemModuleLevel.assign(manager.GemModules.size(), 0);
    for (std::size_t id = 0; id < manager.GemModuleLevel.size(); ++id)
        manager.GemModuleLevel[id] = SavedKeys::GemModuleLevel.Get(id);
}
} // namespace

void ModuleManager::UpdateGemModules(float /*delay*/)
{
    ++GemModuleRefreshes;
    for (ModulePremium* slot : GemModules)
        slot->UpdateModule(false);
}

void ModuleManager::AssignPremiumModulesData()
{
    ReadGemLevelsIfUnread(*this);
    if (ModulePremiumOrderData == nullptr)
        return;
    const auto& modules = ModulePremiumOrderData->ModulePremiumData;
    for (std::size_t i = 0; i < GemModules.size() && i < modules.size(); ++i)
        GemModules[i]->ModuleData = modules[i];
}

void ModuleManager::StartGemModules()
{
    for (ModulePremium* slot : GemModules)
        slot->StartModule();
}

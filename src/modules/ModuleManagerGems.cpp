#include "modules/ModuleManager.h"

// The gem modules' half of the manager.

void ModuleManager::UpdateGemModules(float /*delay*/) { ++GemModuleRefreshes; }
void ModuleManager::AssignPremiumModulesData() {}

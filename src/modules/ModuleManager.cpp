#include "modules/ModuleManager.h"

void ModuleManager::UpdateCoinModules(float /*delay*/) { ++CoinModuleRefreshes; }

void ModuleManager::UpdateUpgradeScreenNotification(float /*lowestPrice*/, bool /*checkOnly*/) { ++NotificationChecks; }

void ModuleManager::UpdateGemModules(float /*delay*/) { ++GemModuleRefreshes; }

#include "modules/ModuleManager.h"

#include "foundation/Wiring.h"

// The coin modules' half of the manager; the gem modules' half is ModuleManagerGems.cpp.

int ModuleManager::CoinModuleLevelSize() { return ModuleOrderData::c_TierCount * 5 + 5; }

void ModuleManager::Awake() { AssignPremiumModulesData(); }
void ModuleManager::Start() { StartGemModules(); }
void ModuleManager::LoadSavedLevels() {}
void ModuleManager::InitializeModuleTiers() {}
void ModuleManager::UpdateCoinModules(float /*delay*/) { ++CoinModuleRefreshes; }
void ModuleManager::CoinModuleUpgraded() {}
void ModuleManager::UpdateUpgradeScreenNotification(float /*lowestPrice*/, bool /*checkOnly*/) { ++NotificationChecks; }
void ModuleManager::DebugUpgradeAllModules() {}
void ModuleManager::CheckWiring(Wiring& /*wiring*/) const {}

#include "modules/Module.h"

#include "foundation/Wiring.h"

void Module::InitializeModule(const ::ModuleData& moduleData) { ModuleData = moduleData; }
void Module::UpdateModule(int tier, bool /*isUnlocked*/) { m_Tier = tier; }
void Module::UpgradeModule() {}
int Module::Level() const { return 0; }
void Module::AddEffect() {}
float Module::CalculateModuleCost() const { return 0.0f; }
float Module::CalculateModuleEffectValue() const { return 0.0f; }
std::string Module::FormatModuleDescriptionText() const { return {}; }
bool Module::CanModuleBeUpgraded() const { return false; }
void Module::CheckWiring(Wiring& /*wiring*/) const {}

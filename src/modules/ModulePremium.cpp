#include "modules/ModulePremium.h"

#include "foundation/Wiring.h"

void ModulePremium::Start() {}
void ModulePremium::UpdateModule(bool /*isUnlocked*/) {}
void ModulePremium::UpgradeModule() {}
int ModulePremium::Level() const { return 0; }
void ModulePremium::AddEffect() {}
float ModulePremium::CalculateModuleCost() const { return 0.0f; }
float ModulePremium::CalculateModuleEffectValue() const { return 0.0f; }
std::string ModulePremium::FormatModuleDescriptionText() const { return {}; }
bool ModulePremium::CanModuleBeUpgraded() const { return false; }
void ModulePremium::CheckWiring(Wiring& /*wiring*/) const {}

#include "modules/GUIModuleTier.h"

#include "foundation/Wiring.h"

void GUIModuleTier::InitializeTier(int id) { TierID = id; }
void GUIModuleTier::UpdateTier() {}
void GUIModuleTier::UpdateTierModules(bool /*IsUnlocked*/) {}
void GUIModuleTier::CheckWiring(Wiring& /*wiring*/) const {}

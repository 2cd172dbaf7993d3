#include "items/PerkManager.h"

#include "foundation/Wiring.h"

// The offers, the picks and the perks' effects come with the perks.
void PerkManager::CheckWiring(Wiring& /*wiring*/) const {}
void PerkManager::Awake() {}
void PerkManager::Start() {}
void PerkManager::Update() {}
void PerkManager::SpawnPerks() {}
void PerkManager::DespawnPerks() {}
void PerkManager::SpawnActivePerkUI(bool /*spawnAll*/, int /*id*/) {}
void PerkManager::UpdateActivePerks() {}
void PerkManager::ActivatePerk(int /*id*/, int /*level*/) {}
int PerkManager::OffersWaiting() const { return 0; }

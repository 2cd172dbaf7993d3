#include "rewards/Booster.h"

#include "foundation/Wiring.h"

void Booster::CheckWiring(Wiring& /*wiring*/) const {}
void Booster::Start() {}
void Booster::Update() {}
void Booster::ActivateBooster(bool /*New*/, BoosterData::BoosterType /*type*/, float /*duration*/) {}
void Booster::ShowBoosterInfo() {}
void Booster::UpdateBoosterDuration() {}
void Booster::UpdateBoosterUI() {}
void Booster::UpdateBoosterEffect() {}

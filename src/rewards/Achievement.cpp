#include "rewards/Achievement.h"

#include "foundation/Wiring.h"

void Achievement::CheckWiring(Wiring& /*wiring*/) const {}
void Achievement::Start() {}
void Achievement::UpdateAchievement(float /*currentProgress*/) {}
void Achievement::ClaimButton() {}
void Achievement::ReadyToClaim(bool /*status*/) {}

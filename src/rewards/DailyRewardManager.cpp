#include "rewards/DailyRewardManager.h"

#include "foundation/Wiring.h"

void DailyRewardManager::CheckWiring(Wiring& /*wiring*/) const {}
void DailyRewardManager::Start() { CheckAndShowDailyReward(); }
void DailyRewardManager::CheckAndShowDailyReward() {}
void DailyRewardManager::ClaimDailyReward() {}
void DailyRewardManager::SetClaimable(bool /*interactable*/) {}

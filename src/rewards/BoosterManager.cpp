#include "rewards/BoosterManager.h"

#include "rewards/Booster.h"

void BoosterManager::ActivateBooster(BoosterData::BoosterType /*boosterType*/) {}

#include "rewards/BoosterManager.h"

#include "rewards/Booster.h"

void BoosterManager::ActivateBooster(BoosterData::BoosterType boosterType)
{
    // The duration is not read for a new period: each booster adds its own base minutes.
    for (::Booster* booster : Booster)
        if (booster->boosterType == boosterType)
            booster->ActivateBooster(true, boosterType, 60.0f);
}

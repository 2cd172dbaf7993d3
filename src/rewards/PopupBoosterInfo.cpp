#include "rewards/PopupBoosterInfo.h"

#include "rewards/Booster.h"
#include "rewards/BoosterManager.h"

void PopupBoosterInfo::OnEnable() {}

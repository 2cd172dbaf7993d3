// UIManager: the achievement banner that slides in when an achievement's level becomes
// claimable, and the achievement points label.
#include "interface/UIManager.h"

void UIManager::AchievementCompleted(int /*id*/) {}
void UIManager::UpdateAchievementPoints() {}

// UIManager: the ball screen's refresh, the ball count and the unlock of the next kind.
#include "interface/UIManager.h"

void UIManager::UpdateBallUI() {}
void UIManager::UpdateSpecificBallCount(int /*id*/) {}
void UIManager::ShowUnlockBallPopup() {}
void UIManager::HideBallInfoPopup() {}

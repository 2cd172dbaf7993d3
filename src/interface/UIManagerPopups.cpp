// UIManager: the typed popups and the plain popup panels it scales in and out itself.
#include "interface/UIManager.h"

void UIManager::ShowPopup(int /*type*/) {}
void UIManager::HideAllPopups() {}
void UIManager::ShowGemPurchasePopup(float /*amount*/) {}
void UIManager::ShowDailyRewardButton(bool /*ForceShow*/) {}
void UIManager::ShowDailyRewardPopup() {}
void UIManager::ShowSoftResetConfirmation() {}
void UIManager::ShowPrestigeConfirmation() {}

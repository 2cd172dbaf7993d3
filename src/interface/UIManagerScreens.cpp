// UIManager: the screens of the bottom bar, their tab carousels, the dimming layers and the
// badges of the screen buttons.
#include "interface/UIManager.h"

void UIManager::FocusToScreen(int /*id*/) {}
void UIManager::TabSwitcher(int /*ID*/, e_ScreenType /*location*/) {}
void UIManager::ResetTabs() {}
void UIManager::HideAllScreens() {}
void UIManager::HideSpecificScreen(int /*id*/) {}
void UIManager::DimBackground(bool /*isEnabled*/) {}
void UIManager::DimScreens(bool /*isEnabled*/) {}
void UIManager::DimEverything(bool /*isEnabled*/) {}
void UIManager::UpdateButtonNotifications(int /*id*/, bool /*clearCounters*/) {}

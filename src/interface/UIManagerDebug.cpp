// UIManager: the developer panel of development builds.
#include "interface/UIManager.h"

void UIManager::ShowDebug() {}

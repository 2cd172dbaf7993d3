// UIManager: the developer panel of development builds, an overlay shown and hidden on
// demand (F1, or a button bound to ShowDebug).
#include "interface/UIManager.h"

#include "platform/GameObject.h"

void UIManager::ShowDebug()
{
    if (m_DebugButtons != nullptr)
        m_DebugButtons->SetActive(!m_DebugButtons->activeSelf());
}

/*
 * Checks F1 at each update and passes a press to the interface manager.
 */
#include "interface/DevPanelKey.h"

#include "interface/UIManager.h"
#include "platform/ui/Input.h"

void DevPanelKey::Update()
{
    if (m_UIManager != nullptr && Engine::Input::GetKeyDown(Engine::Key::F1))
        m_UIManager->ShowDebug();
}

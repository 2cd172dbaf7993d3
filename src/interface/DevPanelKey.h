#pragma once
// Development builds: the F1 key shows or hides the developer panel, as the interface
// manager's ShowDebug does.
//
// Lifecycle: built with the overlay of development builds; every frame tick it listens
// for the key.
#include "platform/Component.h"

class UIManager;

class DevPanelKey : public Engine::Component {
public:
    UIManager* m_UIManager = nullptr;

protected:
    void Update() override;
};

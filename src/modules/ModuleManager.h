#pragma once
// The coin and gem upgrade modules. One per scene. For now it only counts the refreshes
// that coin and gem changes ask for; the modules, their tiers, prices, effects and the
// upgrade-screen badge come later.
#include "modules/IModuleManager.h"
#include "platform/Component.h"

class ModuleManager : public Engine::Component, public IModuleManager {
public:
    // Refreshes the coin modules (after `delay` real seconds).
    void UpdateCoinModules(float delay) override;
    // Refreshes the upgrade-screen badge against the cheapest coin module.
    void UpdateUpgradeScreenNotification(float lowestPrice, bool checkOnly) override;
    // Refreshes the gem modules (the delay is not used).
    void UpdateGemModules(float delay) override;

    int CoinModuleRefreshes = 0;
    int NotificationChecks = 0;
    int GemModuleRefreshes = 0;
};

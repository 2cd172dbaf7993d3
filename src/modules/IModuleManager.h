#pragma once
// What the resource manager calls on the upgrade modules when coins or gems change: refresh
// the modules and the upgrade screen's badge. ModuleManager is the one implementation; the
// economy holds it through this face.
class IModuleManager {
public:
    // Refreshes the coin modules (after `delay` real seconds).
    virtual void UpdateCoinModules(float delay) = 0;
    // Refreshes the upgrade-screen badge against the cheapest coin module.
    virtual void UpdateUpgradeScreenNotification(float lowestPrice, bool checkOnly) = 0;
    // Refreshes the gem modules (the delay is not used).
    virtual void UpdateGemModules(float delay) = 0;

protected:
    ~IModuleManager() = default;
};

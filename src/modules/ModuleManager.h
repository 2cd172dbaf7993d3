#pragma once
// The coin and gem upgrade modules of the upgrade screen (screen 2). One per scene. It keeps
// the level of every coin module ("CML" + id) and gem module ("GML" + id), the run's count of
// coin module upgrades ("CMUC", which opens the tiers), and the lowest coin module price
// seen since the last upgrade, which drives the badge of the upgrade screen's button.
//
// Lifecycle: the scene builder wires the collaborators, the authored orders and values, the
// ten tier views and the gem module slots; the saved game's loader (PlayerData, at its wake)
// sizes and reads the levels and the count and AssignPremiumModulesData hands each gem slot
// its module; at start, once every stat is published, InitializeModuleTiers re-adds the
// saved coin module effects and StartGemModules has every gem slot re-add its own.
// Development builds offer "DebugUpgradeAllModules". During
// play the coin modules refresh only while screen 2 shows (0.1 s after it opens and after
// every change of coins); the gem modules refresh on every change of gems.
#include "content/ModuleData.h"
#include "foundation/IWired.h"
#include "modules/IModuleManager.h"
#include "platform/Component.h"

#include <vector>

class IUIManager;
class ResourceManager;
class GUIModuleTier;
class ModulePremium;

class ModuleManager : public Engine::Component, public IModuleManager, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    IUIManager* m_UIManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    const ::ModuleOrderData* ModuleOrderData = nullptr;
    const ::ModulePremiumOrderData* ModulePremiumOrderData = nullptr;
    std::vector<::GUIModuleTier*> GUIModuleTier; // the ten tiers, in order
    int CoinModuleUpgradesCount = 0;           // this run's coin module upgrades ("CMUC")
    float ModuleCostModifier = 0.0f;
    float ModulePremiumCostModifier = 0.0f;
    std::vector<ModulePremium*> GemModules; // the gem module slots, in order
    std::vector<int> CoinModuleLevel;       // by ModuleData.ID ("CML" + id)
    std::vector<int> GemModuleLevel;        // by ModulePremiumData.ID ("GML" + id)
    float LowestCoinModulePrice = 1e18f;

    // Authored starting values, read again when the saved count is missing.
    int AuthoredCoinModuleUpgradesCount = 0;

    // The size of CoinModuleLevel: tiers × 5 + 5, so every coin module id lies below it.
    static int CoinModuleLevelSize();

    // InitializeTier(i) on every tier in order.
    void InitializeModuleTiers();
    // Refreshes the coin modules (after `delay` real seconds); only while screen 2 shows.
    void UpdateCoinModules(float delay) override;
    // One coin module upgrade bought: count it, save "CMUC", reset the lowest price, refresh.
    void CoinModuleUpgraded();
    // Lowers the lowest price seen (unless checkOnly); counts a badge when the coins reach it.
    void UpdateUpgradeScreenNotification(float lowestPrice, bool checkOnly) override;
    // Refreshes every gem module slot at once (the delay is not used).
    void UpdateGemModules(float delay) override;
    // Gives gem slot i the i-th gem module.
    void AssignPremiumModulesData();
    // The gem slots' start, shown or not: each re-adds its saved effect and refreshes.
    void StartGemModules();
    // Developer panel: every coin module to its maximum.
    void DebugUpgradeAllModules();
    // Whether tier `tier` is open: the run has bought its requirement of upgrades.
    bool IsTierOpen(int tier) const;

    // The screen whose showing lets the coin modules refresh.
    static constexpr int c_UpgradeScreen = 2;

    // Counted refreshes, for the economy's tests (until the modules' own tests replace them).
    int CoinModuleRefreshes = 0;
    int NotificationChecks = 0;
    int GemModuleRefreshes = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine RefreshAfter(float delay);
    bool m_DebugRegistered = false;
};

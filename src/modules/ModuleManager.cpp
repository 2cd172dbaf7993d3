#include "modules/ModuleManager.h"

#include "economy/ResourceManager.h"
#include "foundation/SavedKeys.h"
#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "modules/GUIModuleTier.h"
#include "modules/Module.h"
#include "platform/Application.h"
#include "platform/DevCommands.h"
#include "platform/PlayerPrefs.h"

#include <algorithm>
#include <cstddef>

// The coin modules' half of the manager; the gem modules' half is ModuleManagerGems.cpp.

namespace {
constexpr const char* c_DebugCommand = "DebugUpgradeAllModules";
constexpr float c_NoPriceSeen = 1e18f; // what an upgrade resets the lowest price to
constexpr int c_DebugUpgradeCount = 9999;
} // namespace

int ModuleManager::CoinModuleLevelSize() { return ModuleOrderData::c_TierCount * 5 + 5; }

void ModuleManager::Awake()
{
    // The saved game's loader (PlayerData) reads the levels and hands each gem slot its
    // module at its wake, before anything refreshes them (a change of gems in another
    // manager's start).
    if (!Engine::Application::isDevelopmentBuild())
        return;
    Engine::DevCommands::Register(c_DebugCommand, "DebugUpgradeAllModules: every coin module to its highest level",
                                  [this](const std::vector<std::string>& args) {
                                      if (!args.empty())
                                          return Engine::DevCommandResult::Fail("usage: DebugUpgradeAllModules");
                                      DebugUpgradeAllModules();
                                      return Engine::DevCommandResult::Ok();
                                  });
    m_DebugRegistered = true;
}

// The saved effects go back at start rather than at wake: the stats they raise are
// published by their owners as those are enabled, and some of them (the roster, the
// economy) are made after this manager.
void ModuleManager::Start()
{
    InitializeModuleTiers();
    StartGemModules();
}

void ModuleManager::OnDestroy()
{
    if (m_DebugRegistered)
        Engine::DevCommands::Unregister(c_DebugCommand);
}

void ModuleManager::InitializeModuleTiers()
{
    if (ModuleOrderData == nullptr)
        return;
    for (std::size_t i = 0; i < GUIModuleTier.size(); ++i)
        GUIModuleTier[i]->InitializeTier(static_cast<int>(i));
}

void ModuleManager::UpdateCoinModules(float delay)
{
    ++CoinModuleRefreshes;
    if (delay > 0.0f) {
        StartCoroutine(RefreshAfter(delay));
        return;
    }
    if (m_UIManager == nullptr || !m_UIManager->IsScreenShowing(c_UpgradeScreen))
        return;
    for (::GUIModuleTier* tier : GUIModuleTier)
        tier->UpdateTier();
}

Engine::Routine ModuleManager::RefreshAfter(float delay)
{
    co_await Engine::WaitForSecondsRealtime(delay);
    UpdateCoinModules(0.0f);
}

void ModuleManager::CoinModuleUpgraded()
{
    ++CoinModuleUpgradesCount;
    SavedKeys::CoinModuleUpgradesCount.Set(CoinModuleUpgradesCount);
    LowestCoinModulePrice = c_NoPriceSeen;
    UpdateCoinModules(0.0f);
}

void ModuleManager::UpdateUpgradeScreenNotification(float lowestPrice, bool checkOnly)
{
    ++NotificationChecks;
    if (!checkOnly && lowestPrice < LowestCoinModulePrice)
        LowestCoinModulePrice = lowestPrice;
    if (m_ResourceManager != nullptr && m_UIManager != nullptr &&
        m_ResourceManager->MoneyValue >= LowestCoinModulePrice)
        m_UIManager->UpdateButtonNotifications(c_UpgradeScreen, false);
}

bool ModuleManager::IsTierOpen(int tier) const
{
    if (ModuleOrderData == nullptr || tier < 0 || tier >= ModuleOrderData::c_TierCount)
        return false;
    return CoinModuleUpgradesCount >= ModuleOrderData->TierUpgradeRequirements[static_cast<std::size_t>(tier)];
}

void ModuleManager::DebugUpgradeAllModules()
{
    CoinModuleUpgradesCount = c_DebugUpgradeCount;
    for (::GUIModuleTier* tier : GUIModuleTier) {
        for (Module* module : tier->TierModules) {
            CoinModuleLevel[static_cast<std::size_t>(module->ModuleData.ID)] = module->ModuleData.MaxLVL - 1;
            module->UpgradeModule();
        }
        tier->UpdateTier();
    }
}

void ModuleManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("ModuleManager", "m_UIManager", m_UIManager);
    wiring.Require("ModuleManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("ModuleManager", "ModuleOrderData", ModuleOrderData);
    wiring.Require("ModuleManager", "ModulePremiumOrderData", ModulePremiumOrderData);
    const bool tiers = GUIModuleTier.size() == static_cast<std::size_t>(ModuleOrderData::c_TierCount) &&
                       std::none_of(GUIModuleTier.begin(), GUIModuleTier.end(), [](auto* t) { return t == nullptr; });
    wiring.Require("ModuleManager", "GUIModuleTier", tiers ? this : nullptr);
}

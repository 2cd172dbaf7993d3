#pragma once
// The currencies: coins, gold, gold storage, gems and prestige fragments. One per scene.
// Every change is saved at once under its key (as a float) and told to the interface, the
// modules, the achievements, the statistics and the tutorial, in a fixed order. It also
// owns the prestige economy: each completed level adds a fragment, a full bar stores one
// gold, a prestige moves the storage into gold, and every gold raises all coin gains.
// Callers test affordability; nothing here refuses, and a balance may go below zero.
//
// Lifecycle: the scene builder wires the collaborators and the authored values; the saved
// balances are read by the saved game's loader (PlayerData) after every wake; at enable the three yield stats are published (they are
// calculators: each amount overwrites the base and is recalculated), at start the fragment
// requirement is fixed for the run. In development builds "DebugAddResource" is offered to
// scripts from wake until destroy.
#include "foundation/PublishedStat.h"
#include "foundation/Stat.h"
#include "foundation/IWired.h"
#include "foundation/StatPublication.h"
#include "platform/Component.h"

class StatisticsManager;
class PlayerManager;
class IUIManager;
class ITutorial;
class IAchievementManager;
class IModuleManager;
namespace Vantor::Core::Monetization {
class IAPStoreManager;
}

class ResourceManager : public Engine::Component, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    static constexpr PublishedStat CoinYield{StatEffect::e_StatType::CoinYield};
    static constexpr PublishedStat GoldYield{StatEffect::e_StatType::GoldAll};
    static constexpr PublishedStat GoldTransferYield{StatEffect::e_StatType::BonusGoldTransfered};

    // Collaborators, wired by the scene builder.
    StatisticsManager* m_StatisticsManager = nullptr;
    PlayerManager* m_PlayerManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    ITutorial* m_Tutorial = nullptr;
    IAchievementManager* m_AchievementManager = nullptr;
    IModuleManager* m_ModuleManager = nullptr;
    Vantor::Core::Monetization::IAPStoreManager* m_IAPStoreManager = nullptr;

    float MoneyValue = 0.0f;              // "MB"
    float GoldValue = 0.0f;               // "MS"
    float GoldStorageValue = 0.0f;        // "MSS": gold of this run, waiting for the prestige
    float GemValue = 0.0f;                // "MP" (a new player starts with StartingGems)
    float TotalMoneyEarned = 0.0f;        // "MT": over all runs
    float TotalMoneyEarnedThisRun = 0.0f; // "MTR"
    float TotalMoneySpentThisRun = 0.0f;  // "MTSTR"
    float PrestigeFragments = 0.0f;       // "PLC"
    float FragmentsToPrestige = 0.0f;     // fixed at start for the whole run

    // Authored.
    float FragmentsRequirementBase = 0.0f;
    float FragmentsRequirementModifierPerGold = 0.0f;
    float StartingGems = 10.0f; // the gems of a new player

    // Adds `value` coins, through the coin gain when `applyModifiers`; returns the coins added.
    float AddMoney(float value, bool applyModifiers);
    void SubstractMoney(float value);
    void AddGems(float value, bool showPopup);
    void SubstractGems(float value);

    // The coins a gain of `value` pays: the coin-yield bonuses, then the prestige bonus.
    float CalculateCoinGain(float value);
    // The share by which the gold owned raises coin gains (0.3 is +30 %).
    float CalculatePrestigeBonus() const;
    void CalculatePrestigeFragments();

    void UpdateGoldStorage(float value);
    // One completed level: a fragment, and one stored gold when the bar is full.
    void PrestigeProgress();
    // At prestige: the storage, rounded, goes through both gold bonuses into gold.
    void TransferGold();
    void AddGold(float value);
    float CalculateGoldTransfer(float value);

    // Developer panel: doubles the coins (with bonuses), one fragment, 100 gems.
    void DebugAddResource();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Coin income during a prestige reset still counts, but no key of the ending run may be
    // written again once the reset has deleted it.
    bool IsProgressBeingReset() const;
    int IncomeBonusPerPrestigeItem() const;

    Stat m_CoinYield;
    Stat m_GoldYield;
    Stat m_GoldTransferYield;
    StatPublication m_PublishedStats{
        {CoinYield, &m_CoinYield},
        {GoldYield, &m_GoldYield},
        {GoldTransferYield, &m_GoldTransferYield},
    };
    bool m_DebugRegistered = false;
};

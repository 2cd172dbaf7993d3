#include "economy/ResourceManager.h"

#include "economy/PlayerManager.h"
#include "economy/StatisticsManager.h"
#include "foundation/ModifierManager.h"
#include "interface/IUIManager.h"
#include "modules/IModuleManager.h"
#include "platform/Application.h"
#include "platform/DevCommands.h"
#include "platform/PlayerPrefs.h"
#include "rewards/IAchievementManager.h"
#include "tutorial/ITutorial.h"

#include <cmath>

using Engine::PlayerPrefs;

Stat* ResourceManager::CoinYield = nullptr;
Stat* ResourceManager::GoldYield = nullptr;
Stat* ResourceManager::GoldTransferYield = nullptr;

namespace {
// Achievement counters fed from here.
constexpr int c_CoinsEarnedAchievement = 2;
constexpr int c_CoinsSpentAchievement = 6;
constexpr int c_GemsSpentAchievement = 12;
constexpr float c_DebugGems = 100.0f;
constexpr const char* c_DebugCommand = "DebugAddResource";
} // namespace

// What the saved-state loader does for the keys of the currencies; it moves there once the
// loader exists.
void ResourceManager::LoadSavedValues()
{
    MoneyValue = PlayerPrefs::GetFloat("MB", 0.0f);
    GoldStorageValue = PlayerPrefs::GetFloat("MSS", 0.0f);
    GoldValue = PlayerPrefs::GetFloat("MS", 0.0f);
    GemValue = PlayerPrefs::GetFloat("MP", 10.0f);
    TotalMoneyEarned = PlayerPrefs::GetFloat("MT", 0.0f);
    TotalMoneyEarnedThisRun = PlayerPrefs::GetFloat("MTR", 0.0f);
    TotalMoneySpentThisRun = PlayerPrefs::GetFloat("MTSTR", 0.0f);
    PrestigeFragments = PlayerPrefs::GetFloat("PLC", 0.0f);
    if (m_StatisticsManager != nullptr) {
        m_StatisticsManager->LifetimeCoinsEarned = PlayerPrefs::GetFloat("LFTM_CE", 0.0f);
        m_StatisticsManager->LifetimeGemsEarned = PlayerPrefs::GetFloat("LFTM_GE", 0.0f);
    }
}

void ResourceManager::Awake()
{
    LoadSavedValues();
    if (!Engine::Application::isDevelopmentBuild())
        return;
    Engine::DevCommands::Register(c_DebugCommand,
                                  "DebugAddResource: double the coins (with bonuses), one prestige fragment, 100 gems",
                                  [this](const std::vector<std::string>& args) {
                                      if (!args.empty())
                                          return Engine::DevCommandResult::Fail("usage: DebugAddResource");
                                      DebugAddResource();
                                      return Engine::DevCommandResult::Ok();
                                  });
    m_DebugRegistered = true;
}

void ResourceManager::OnEnable()
{
    CoinYield = &m_CoinYield;
    GoldYield = &m_GoldYield;
    GoldTransferYield = &m_GoldTransferYield;
}

void ResourceManager::Start() { CalculatePrestigeFragments(); }

// The stats die with this object: an effect added between two scenes finds no stat and
// changes nothing, instead of writing into freed memory.
void ResourceManager::OnDestroy()
{
    Stat::Withdraw(CoinYield, m_CoinYield);
    Stat::Withdraw(GoldYield, m_GoldYield);
    Stat::Withdraw(GoldTransferYield, m_GoldTransferYield);
    if (m_DebugRegistered)
        Engine::DevCommands::Unregister(c_DebugCommand);
}

bool ResourceManager::IsProgressBeingReset() const
{
    return m_PlayerManager != nullptr && m_PlayerManager->IsProgressBeingReset;
}

int ResourceManager::IncomeBonusPerPrestigeItem() const
{
    return m_PlayerManager != nullptr ? m_PlayerManager->IncomeBonusPerPrestigeItem : 0;
}

float ResourceManager::CalculateCoinGain(float value)
{
    m_CoinYield.BaseValue = value;
    ModifierManager::CalculateStat(m_CoinYield);
    return m_CoinYield.CalculatedValue *
           (GoldValue * static_cast<float>(IncomeBonusPerPrestigeItem()) / 100.0f + 1.0f);
}

float ResourceManager::CalculatePrestigeBonus() const
{
    return GoldValue * static_cast<float>(IncomeBonusPerPrestigeItem()) / 100.0f;
}

void ResourceManager::CalculatePrestigeFragments()
{
    FragmentsToPrestige = FragmentsRequirementBase + GoldValue * FragmentsRequirementModifierPerGold;
}

void ResourceManager::AddMoney(float value, bool applyModifiers)
{
    if (applyModifiers)
        value = CalculateCoinGain(value);
    const bool resetting = IsProgressBeingReset();

    MoneyValue += value;
    if (!resetting)
        PlayerPrefs::SetFloat("MB", MoneyValue);
    if (m_StatisticsManager != nullptr) {
        m_StatisticsManager->LifetimeCoinsEarned += value;
        PlayerPrefs::SetFloat("LFTM_CE", m_StatisticsManager->LifetimeCoinsEarned);
    }
    TotalMoneyEarned += value;
    PlayerPrefs::SetFloat("MT", TotalMoneyEarned);
    TotalMoneyEarnedThisRun += value;
    if (!resetting)
        PlayerPrefs::SetFloat("MTR", TotalMoneyEarnedThisRun);
    if (m_StatisticsManager != nullptr)
        m_StatisticsManager->TotalIncomeInLevel += value;
    if (m_AchievementManager != nullptr)
        m_AchievementManager->UpdateAchievement(c_CoinsEarnedAchievement, value);
    // The ball screen refreshes here too once the interface has it.
    if (m_UIManager != nullptr)
        m_UIManager->UpdateResources();
    if (m_Tutorial != nullptr && m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::EarnCoins))
        m_Tutorial->TutorialSequence(TotalMoneyEarnedThisRun);
    if (m_ModuleManager != nullptr) {
        m_ModuleManager->UpdateCoinModules(0.0f);
        m_ModuleManager->UpdateUpgradeScreenNotification(0.0f, true);
    }
}

void ResourceManager::SubstractMoney(float value)
{
    const bool resetting = IsProgressBeingReset();

    MoneyValue -= value;
    if (m_AchievementManager != nullptr)
        m_AchievementManager->UpdateAchievement(c_CoinsSpentAchievement, value);
    TotalMoneySpentThisRun += value;
    if (!resetting)
        PlayerPrefs::SetFloat("MTSTR", TotalMoneySpentThisRun);
    // The ball screen refreshes here too once the interface has it.
    if (m_UIManager != nullptr)
        m_UIManager->UpdateResources();
    if (!resetting)
        PlayerPrefs::SetFloat("MB", MoneyValue);
    if (m_ModuleManager != nullptr)
        m_ModuleManager->UpdateCoinModules(0.0f);
    if (m_Tutorial != nullptr && m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::SpendCoins))
        m_Tutorial->TutorialSequence(TotalMoneySpentThisRun);
}

void ResourceManager::AddGems(float value, bool /*showPopup*/)
{
    GemValue += value;
    if (m_UIManager != nullptr)
        m_UIManager->UpdateResources();
    PlayerPrefs::SetFloat("MP", GemValue);
    if (m_ModuleManager != nullptr)
        m_ModuleManager->UpdateGemModules(0.0f);
    // The gem purchase popup (when asked for) joins here once the interface has popups.
    if (m_StatisticsManager != nullptr) {
        m_StatisticsManager->LifetimeGemsEarned += value;
        PlayerPrefs::SetFloat("LFTM_GE", m_StatisticsManager->LifetimeGemsEarned);
    }
}

void ResourceManager::SubstractGems(float value)
{
    GemValue -= value;
    if (m_AchievementManager != nullptr)
        m_AchievementManager->UpdateAchievement(c_GemsSpentAchievement, value);
    if (m_UIManager != nullptr)
        m_UIManager->UpdateResources();
    PlayerPrefs::SetFloat("MP", GemValue);
}

void ResourceManager::UpdateGoldStorage(float value)
{
    GoldStorageValue += value;
    if (m_UIManager != nullptr)
        m_UIManager->UpdateResources();
    PlayerPrefs::SetFloat("MSS", GoldStorageValue);
}

void ResourceManager::PrestigeProgress()
{
    PrestigeFragments += 1.0f;
    if (FragmentsToPrestige <= PrestigeFragments) {
        PrestigeFragments = 0.0f;
        UpdateGoldStorage(1.0f);
        if (m_PlayerManager != nullptr)
            m_PlayerManager->PrestigeHint(true);
    }
    PlayerPrefs::SetFloat("PLC", PrestigeFragments);
}

void ResourceManager::TransferGold()
{
    // Halves go to the even neighbour: 2.5 stores 2 gold, 3.5 stores 4.
    const float stored = std::nearbyint(GoldStorageValue);
    AddGold(CalculateGoldTransfer(stored));
    UpdateGoldStorage(-GoldStorageValue);
}

float ResourceManager::CalculateGoldTransfer(float value)
{
    m_GoldTransferYield.BaseValue = value;
    ModifierManager::CalculateStat(m_GoldTransferYield);
    return m_GoldTransferYield.CalculatedValue;
}

void ResourceManager::AddGold(float value)
{
    m_GoldYield.BaseValue = value;
    ModifierManager::CalculateStat(m_GoldYield);
    GoldValue += m_GoldYield.CalculatedValue;
    if (m_UIManager != nullptr)
        m_UIManager->UpdateResources();
    PlayerPrefs::SetFloat("MS", GoldValue);
}

void ResourceManager::DebugAddResource()
{
    AddMoney(MoneyValue, true);
    PrestigeProgress();
    AddGems(c_DebugGems, false);
}

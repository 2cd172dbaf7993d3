/*
 * Moves amounts through the currency balances and passes each change on to the store, the
 * interface and the other collaborators. Modified coin gains, gold transfers and gold go through a
 * yield stat whose base is overwritten with the amount before it is recalculated. Full fragment
 * bars feed the gold storage, TransferGold turns the storage into gold, and gold in turn raises
 * both coin gains and the next fragment requirement. The reset flag lives in PlayerManager, and
 * the coin methods read it to decide which keys of the run are still written.
 */
#include "economy/ResourceManager.h"

#include "foundation/Wiring.h"
#include "economy/PlayerManager.h"
#include "economy/StatisticsManager.h"
#include "foundation/AchievementId.h"
#include "foundation/ModifierManager.h"
#include "foundation/SavedKeys.h"
#include "interface/IUIManager.h"
#include "modules/IModuleManager.h"
#include "platform/Application.h"
#include "platform/DevCommands.h"
#include "platform/PlayerPrefs.h"
#include "rewards/IAchievementManager.h"
#include "tutorial/ITutorial.h"

#include <cmath>


namespace {
constexpr float c_DebugGems = 100.0f;
constexpr const char* c_DebugCommand = "DebugAddResource";
} // namespace

void ResourceManager::Awake()
{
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

void ResourceManager::OnEnable() { m_PublishedStats.Publish(*this); }

void ResourceManager::Start() { CalculatePrestigeFragments(); }

void ResourceManager::OnDestroy()
{
    // The command's handler captures this object, so it has to be withdrawn before the object
    // goes. Outside development builds nothing was registered and the flag is still false.
    if (m_DebugRegistered)
        Engine::DevCommands::Unregister(c_DebugCommand);
}

bool ResourceManager::IsProgressBeingReset() const
{
    return m_PlayerManager->IsProgressBeingReset;
}

int ResourceManager::IncomeBonusPerPrestigeItem() const
{
    return m_PlayerManager->IncomeBonusPerPrestigeItem;
}

// The prestige bonus multiplies the result of the yield stat rather than adding to it. With 10
// gold at 3 percent each the factor is 1.3, so a yield of 100 coins pays 130.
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
    // With a base of 10, a modifier of 2 and 5 gold, the bar needs 20 fragments. AddGold does not
    // recalculate this, so gold gained by a prestige raises the requirement only at the next
    // Start.
    FragmentsToPrestige = FragmentsRequirementBase + GoldValue * FragmentsRequirementModifierPerGold;
}

float ResourceManager::AddMoney(float value, bool applyModifiers)
{
    // The modified amount replaces the argument, so the balance, the totals, the achievement and
    // the return value all count the same coins.
    if (applyModifiers)
        value = CalculateCoinGain(value);
    const bool resetting = IsProgressBeingReset();

    MoneyValue += value;
    // During a reset the balance still grows in memory, but its key stays untouched. The lifetime
    // and all-run totals below are saved regardless, because they outlast the run.
    if (!resetting)
        SavedKeys::Money.Set(MoneyValue);
    m_StatisticsManager->LifetimeCoinsEarned += value;
    SavedKeys::LifetimeCoinsEarned.Set(m_StatisticsManager->LifetimeCoinsEarned);
    TotalMoneyEarned += value;
    SavedKeys::TotalMoneyEarned.Set(TotalMoneyEarned);
    TotalMoneyEarnedThisRun += value;
    if (!resetting)
        SavedKeys::TotalMoneyEarnedThisRun.Set(TotalMoneyEarnedThisRun);
    m_StatisticsManager->TotalIncomeInLevel += value;
    m_AchievementManager->UpdateAchievement(AchievementId::CoinsEarned, value);
    m_UIManager->UpdateResources();
    m_UIManager->UpdateBallUI(); // what the coins can buy now
    // The tutorial receives the run's total, not this gain, so coins earned before the phase began
    // count towards it.
    if (m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::EarnCoins))
        m_Tutorial->TutorialSequence(TotalMoneyEarnedThisRun);
    m_ModuleManager->UpdateCoinModules(0.0f);
    m_ModuleManager->UpdateUpgradeScreenNotification(0.0f, true);
    return value;
}

// Takes the amount as a positive number and does not compare it with the balance. Spending has no
// lifetime total here, only the run's, which is saved under the same reset condition as the
// balance.
void ResourceManager::SubstractMoney(float value)
{
    const bool resetting = IsProgressBeingReset();

    MoneyValue -= value;
    m_AchievementManager->UpdateAchievement(AchievementId::CoinsSpent, value);
    TotalMoneySpentThisRun += value;
    if (!resetting)
        SavedKeys::TotalMoneySpentThisRun.Set(TotalMoneySpentThisRun);
    m_UIManager->UpdateResources();
    m_UIManager->UpdateBallUI(); // what the coins can buy now
    if (!resetting)
        SavedKeys::Money.Set(MoneyValue);
    m_ModuleManager->UpdateCoinModules(0.0f);
    if (m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::SpendCoins))
        m_Tutorial->TutorialSequence(TotalMoneySpentThisRun);
}

void ResourceManager::AddGems(float value, bool showPopup)
{
    GemValue += value;
    m_UIManager->UpdateResources();
    // Unlike coins, gems are written even while a reset is under way.
    SavedKeys::Gems.Set(GemValue);
    m_ModuleManager->UpdateGemModules(0.0f);
    if (showPopup)
        m_UIManager->ShowGemPurchasePopup(value);
    m_StatisticsManager->LifetimeGemsEarned += value;
    SavedKeys::LifetimeGemsEarned.Set(m_StatisticsManager->LifetimeGemsEarned);
}

void ResourceManager::SubstractGems(float value)
{
    GemValue -= value;
    m_AchievementManager->UpdateAchievement(AchievementId::GemsSpent, value);
    m_UIManager->UpdateResources();
    SavedKeys::Gems.Set(GemValue);
    // Gems spent anywhere leave the gem modules' buttons as the gems now allow.
    m_ModuleManager->UpdateGemModules(0.0f);
}

// The amount is a signed change: PrestigeProgress passes 1, TransferGold the negated balance.
void ResourceManager::UpdateGoldStorage(float value)
{
    GoldStorageValue += value;
    m_UIManager->UpdateResources();
    SavedKeys::GoldStorage.Set(GoldStorageValue);
}

void ResourceManager::PrestigeProgress()
{
    PrestigeFragments += 1.0f;
    // The bar restarts at zero and drops any excess. A requirement of 2.5 is met by the third
    // fragment, and the remaining 0.5 is not carried over.
    if (FragmentsToPrestige <= PrestigeFragments) {
        PrestigeFragments = 0.0f;
        UpdateGoldStorage(1.0f);
        // The gold is stored first because PrestigeHint may read the storage.
        m_PlayerManager->PrestigeHint(true);
    }
    SavedKeys::PrestigeFragments.Set(PrestigeFragments);
}

void ResourceManager::TransferGold()
{
    // Halves go to the even neighbour: 2.5 stores 2 gold, 3.5 stores 4.
    const float stored = std::nearbyint(GoldStorageValue);
    // The transfer bonus applies first, and its result becomes the base for the gold yield inside
    // AddGold.
    AddGold(CalculateGoldTransfer(stored));
    // Subtracting the whole balance leaves exactly 0, so a fraction lost in the rounding does not
    // stay behind for the next run.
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
    m_UIManager->UpdateResources();
    SavedKeys::Gold.Set(GoldValue);
}

void ResourceManager::DebugAddResource()
{
    // The current balance is the gain, so bonuses come on top: 100 coins with a total factor of
    // 1.3 become 230.
    AddMoney(MoneyValue, true);
    PrestigeProgress();
    AddGems(c_DebugGems, false);
}

// The currency methods use their collaborators without a null test, so these must be set before
// the first amount moves.
void ResourceManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("ResourceManager", "m_StatisticsManager", m_StatisticsManager);
    wiring.Require("ResourceManager", "m_PlayerManager", m_PlayerManager);
    wiring.Require("ResourceManager", "m_UIManager", m_UIManager);
    wiring.Require("ResourceManager", "m_Tutorial", m_Tutorial);
    wiring.Require("ResourceManager", "m_AchievementManager", m_AchievementManager);
    wiring.Require("ResourceManager", "m_ModuleManager", m_ModuleManager);
    wiring.Require("ResourceManager", "m_IAPStoreManager", m_IAPStoreManager);
}

#include "save/PlayerData.h"

#include "content/BallData.h"
#include "content/CardsData.h"
#include "content/RosterData.h"
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "foundation/SavedKeys.h"
#include "interface/AudioManager.h"
#include "interface/GUIToggle.h"
#include "interface/UIManager.h"
#include "items/Card.h"
#include "items/CardManager.h"
#include "items/PerkManager.h"
#include "modules/ModuleManager.h"
#include "monetization/AdOfferManager.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioSource.h"
#include "playfield/BlockManager.h"
#include "playfield/LevelManager.h"
#include "rewards/AchievementManager.h"
#include "rewards/PiggyBank.h"
#include "roster/BallManager.h"
#include "save/SaveBackups.h"
#include "save/SavedRanges.h"
#include "tutorial/Tutorial.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {
bool SameRow(const SavedKey& a, const SavedKey& b) { return a.Prefix == b.Prefix && a.Suffix == b.Suffix; }

// The reads of the loader: the key's value (or what a missing key reads as), in its range.
int LoadOr(const FixedKey<std::int32_t>& key, std::int32_t missing, double bound = 0.0)
{
    const std::int32_t saved = Engine::PlayerPrefs::GetInt(key.name(), missing);
    return static_cast<int>(SavedRanges::Sane(key.row(), std::string(key.name()), saved, bound));
}
int Load(const FixedKey<std::int32_t>& key, double bound = 0.0) { return LoadOr(key, key.Default(), bound); }
int Load(const ItemKey<std::int32_t>& key, std::size_t id, double bound = 0.0)
{
    return static_cast<int>(SavedRanges::Sane(key.row(), key(id), key.Get(id), bound));
}
float LoadOr(const FixedKey<float>& key, float missing)
{
    const float saved = Engine::PlayerPrefs::GetFloat(key.name(), missing);
    return static_cast<float>(SavedRanges::Sane(key.row(), std::string(key.name()), saved));
}
float Load(const FixedKey<float>& key) { return LoadOr(key, key.Default()); }
float Load(const ItemKey<float>& key, std::size_t id)
{
    return static_cast<float>(SavedRanges::Sane(key.row(), key(id), key.Get(id)));
}
} // namespace

int PlayerData::ItemCount(const SavedKey& row) const
{
    if (SameRow(row, SavedKeys::CoinModuleLevel.row()))
        return CoinModuleLevelCount;
    for (const SavedKey* ball : {&SavedKeys::BallUnlocked.row(), &SavedKeys::BallSpawnLevel.row(),
                                 &SavedKeys::BallSpeedLevel.row(), &SavedKeys::BallDamageLevel.row()})
        if (SameRow(row, *ball))
            return BallKindCount;
    return -1;
}

// The table decides what goes; the rows keep their order of the saved state, which is the
// order the deletions land in one frame's store transaction (so their order does not show).
void PlayerData::ResetSpecificPreferences(bool IsPrestigeReset)
{
    // The store on disk still holds the run as it was before this frame: keep it.
    if (IsPrestigeReset)
        SaveBackups::Keep(SaveBackups::e_Reason::BeforePrestige);
    for (const SavedKey& row : SavedKeys::Table()) {
        if (!row.DeletedByRunReset(IsPrestigeReset))
            continue;
        if (!row.PerItem) {
            Engine::PlayerPrefs::DeleteKey(row.Name());
            continue;
        }
        const int count = ItemCount(row);
        if (count < 0) {
            Engine::Debug::LogError("the run reset has no item count for the keys " + row.Name(0));
            continue;
        }
        for (int id = 0; id < count; ++id)
            Engine::PlayerPrefs::DeleteKey(row.Name(static_cast<std::size_t>(id)));
    }
}

void PlayerData::Awake()
{
    SaveBackups::Keep(SaveBackups::e_Reason::Daily);
    InitializeTutorial();
    InitializeBall();
    InitializeResource();
    InitializeLevel();
    InitializePlayerLevel();
    InitializePerk();
    InitializeCard();
    InitializeModule();
    InitializeAchievements();
    InitializeStatistics();
    InitializeOptions();
    InitializeAdOffers();
    InitializePiggyBank();
}

void PlayerData::InitializeTutorial()
{
    if (m_Tutorial == nullptr)
        return;
    Tutorial& tutorial = *m_Tutorial;
    const int objectives = static_cast<int>(tutorial.TutorialObjectives.size());
    tutorial.TutorialPhase = Load(SavedKeys::TutorialPhase, static_cast<double>(objectives));
    // A game saved before the tutorial existed has levels behind it but no phase: its
    // player knows the game already.
    if (!Engine::PlayerPrefs::HasKey(SavedKeys::TutorialPhase.name()) && SavedKeys::TotalLevelsCompleted.Get() >= 1) {
        tutorial.TutorialPhase = objectives;
        SavedKeys::TutorialPhase.Set(tutorial.TutorialPhase);
    }
    tutorial.TutorialIsCompleted = tutorial.TutorialPhase >= objectives;
}

// The arrays were sized to the kinds when the content gave the roster its kinds. Balls of
// all kinds together stay within the most that content may author plus one free ball per
// kind: each kind may take what the kinds before it left.
void PlayerData::InitializeBall()
{
    if (m_BallManager == nullptr)
        return;
    Vantor::Gameplay::Balls::BallManager& roster = *m_BallManager;
    const std::size_t n = roster.BallData.size();
    const int kinds = static_cast<int>(n);
    if (roster.BallUnlockOrderDatas.empty()) {
        roster.ActiveBallUnlockOrderData = nullptr;
    } else {
        const int order = Load(SavedKeys::BallUnlockOrderIndex, static_cast<double>(roster.BallUnlockOrderDatas.size()) - 1);
        roster.ActiveBallUnlockOrderData = &roster.BallUnlockOrderDatas[static_cast<std::size_t>(order)];
    }
    // Kind 0 is always unlocked: its key is written before it is read.
    if (n > 0)
        SavedKeys::BallUnlocked.Set(0, 1);
    int ballsLeft = RosterData::c_MostBalls + kinds;
    const double topLevel = std::ceil(std::clamp(roster.MaxBallUpgradeLevel, 1.0f, 1e9f));
    for (std::size_t i = 0; i < n; ++i) {
        roster.SpawnLevel[i] = Load(SavedKeys::BallSpawnLevel, i, static_cast<double>(ballsLeft));
        ballsLeft -= roster.SpawnLevel[i];
        roster.SpeedLevel[i] = Load(SavedKeys::BallSpeedLevel, i, topLevel);
        roster.DamageLevel[i] = Load(SavedKeys::BallDamageLevel, i, topLevel);
        roster.IsUnlocked[i] = SavedKeys::BallUnlocked.Get(i) == 1;
        // The first kind's ordinal is never written: it reads as 1.
        roster.BallUnlockOrder[i] = roster.IsUnlocked[i] ? Load(SavedKeys::BallUnlockOrder, i, static_cast<double>(kinds)) : 0;
    }
    roster.UnlockedBalls = Load(SavedKeys::UnlockedBalls, static_cast<double>(kinds));
    const bool tutorialDone = m_Tutorial != nullptr && m_Tutorial->TutorialIsCompleted;
    if (m_UIManager != nullptr && (roster.UnlockedBalls > 1 || tutorialDone))
        m_UIManager->ShowBallUnlockObject();
}

void PlayerData::InitializeResource()
{
    if (m_ResourceManager == nullptr)
        return;
    ResourceManager& resources = *m_ResourceManager;
    resources.MoneyValue = Load(SavedKeys::Money);
    resources.GoldStorageValue = Load(SavedKeys::GoldStorage);
    resources.GoldValue = Load(SavedKeys::Gold);
    // A new player's gems are authored in the content, not the key table's default.
    resources.GemValue = LoadOr(SavedKeys::Gems, resources.StartingGems);
    resources.TotalMoneyEarned = Load(SavedKeys::TotalMoneyEarned);
    resources.TotalMoneyEarnedThisRun = Load(SavedKeys::TotalMoneyEarnedThisRun);
    resources.TotalMoneySpentThisRun = Load(SavedKeys::TotalMoneySpentThisRun);
    resources.PrestigeFragments = Load(SavedKeys::PrestigeFragments);
}

void PlayerData::InitializeLevel()
{
    if (m_LevelManager == nullptr)
        return;
    LevelManager& levels = *m_LevelManager;
    levels.Level = Load(SavedKeys::Level);
    levels.TotalLevelsCompleted = Load(SavedKeys::TotalLevelsCompleted);
    // The blocks are laid out at start for the level reached.
    if (levels.m_BlockManager != nullptr)
        levels.m_BlockManager->SetLevel(levels.Level);
}

void PlayerData::InitializePlayerLevel()
{
    if (m_PlayerLevelManager != nullptr)
        m_PlayerLevelManager->PlayerLevel = Load(SavedKeys::PlayerLevel);
}

void PlayerData::InitializePerk()
{
    if (m_PerkManager == nullptr)
        return;
    PerkManager& perks = *m_PerkManager;
    const std::size_t count = perks.PerkData != nullptr ? perks.PerkData->size() : 0;
    perks.PerkLevels.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        perks.PerkLevels[i] = Load(SavedKeys::PerkLevel, i);
}

// Each card shows its level; the bought slots open; the equipped cards go back into them
// in card order (slot order before the restart is not kept), each re-adding its effect.
void PlayerData::InitializeCard()
{
    if (m_CardManager == nullptr)
        return;
    CardManager& cards = *m_CardManager;
    const std::size_t count = cards.CardData != nullptr ? cards.CardData->size() : 0;
    cards.CardLevel.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        cards.CardLevel[i] = Load(SavedKeys::CardLevel, i, static_cast<double>((*cards.CardData)[i].EffectLevel.size()));
        if (i < cards.Card.size())
            cards.Card[i]->UpdateCard(cards.CardLevel[i]);
    }
    const double buyable = std::max(0.0, static_cast<double>(cards.CardEquipSlots.size()) - 1);
    cards.EquipSlotsPurchased = Load(SavedKeys::EquipSlotsPurchased, buyable);
    cards.UpdateEquipSlots();
    for (std::size_t i = 0; i < count && i < cards.Card.size(); ++i)
        if (SavedKeys::CardEquipped.Get(i) == 1)
            cards.Card[i]->EquipCard(true);
    cards.CardsPurchased = Load(SavedKeys::CardsPurchased);
    cards.UpdatePurchaseButton();
}

// The coin modules' saved effects go back at the module manager's start, with the gem
// slots' own; here each gem slot is handed its module.
void PlayerData::InitializeModule()
{
    if (m_ModuleManager == nullptr)
        return;
    ModuleManager& modules = *m_ModuleManager;
    const std::size_t coinSlots = static_cast<std::size_t>(ModuleManager::CoinModuleLevelSize());
    std::size_t gemSlots = modules.GemModules.size();
    if (modules.ModulePremiumOrderData != nullptr)
        gemSlots = std::max(gemSlots, modules.ModulePremiumOrderData->ModulePremiumData.size());
    // Each module's top level by its id; an id that no module has takes the highest of all.
    std::vector<int> coinTop(coinSlots, -1);
    std::vector<int> gemTop(gemSlots, -1);
    int highest = 0;
    auto note = [&highest](std::vector<int>& top, const ModuleData& module) {
        highest = std::max(highest, module.MaxLVL);
        if (module.ID >= 0 && static_cast<std::size_t>(module.ID) < top.size())
            top[static_cast<std::size_t>(module.ID)] = module.MaxLVL;
    };
    if (modules.ModuleOrderData != nullptr)
        for (const auto& tier : modules.ModuleOrderData->Tiers)
            for (const ModuleData& module : tier)
                note(coinTop, module);
    if (modules.ModulePremiumOrderData != nullptr)
        for (const ModulePremiumData& module : modules.ModulePremiumOrderData->ModulePremiumData)
            note(gemTop, module);
    auto topOf = [highest](const std::vector<int>& top, std::size_t id) {
        return static_cast<double>(top[id] < 0 ? highest : top[id]);
    };
    modules.CoinModuleLevel.assign(coinSlots, 0);
    for (std::size_t id = 0; id < coinSlots; ++id)
        modules.CoinModuleLevel[id] = Load(SavedKeys::CoinModuleLevel, id, topOf(coinTop, id));
    modules.GemModuleLevel.assign(gemSlots, 0);
    for (std::size_t id = 0; id < gemSlots; ++id)
        modules.GemModuleLevel[id] = Load(SavedKeys::GemModuleLevel, id, topOf(gemTop, id));
    // A run whose count was deleted (a new game, a prestige) starts from the authored count.
    modules.CoinModuleUpgradesCount = LoadOr(SavedKeys::CoinModuleUpgradesCount, modules.AuthoredCoinModuleUpgradesCount);
    modules.AssignPremiumModulesData();
}

void PlayerData::InitializeAchievements()
{
    if (m_AchievementManager == nullptr)
        return;
    AchievementManager& achievements = *m_AchievementManager;
    const std::size_t count = achievements.Achievements.empty()
                                  ? static_cast<std::size_t>(AchievementManager::c_AchievementCount)
                                  : achievements.Achievements.size();
    achievements.AchievementAttributes.assign(count, 0.0f);
    achievements.AchievementLevels.assign(count, 0);
    achievements.AchievementCelebrationIsReady.assign(count, true);
    for (std::size_t id = 0; id < count; ++id) {
        achievements.AchievementAttributes[id] = Load(SavedKeys::AchievementAttribute, id);
        achievements.AchievementLevels[id] = Load(SavedKeys::AchievementLevel, id);
        achievements.AchievementCelebrationIsReady[id] = SavedKeys::AchievementCelebrationReady.Get(id) == 1;
    }
    achievements.AchievementPoints = Load(SavedKeys::AchievementPoints);
}

void PlayerData::InitializeStatistics()
{
    if (m_StatisticsManager == nullptr)
        return;
    StatisticsManager& statistics = *m_StatisticsManager;
    statistics.TimePlayed = Load(SavedKeys::TimePlayed);
    statistics.LifetimeCoinsEarned = Load(SavedKeys::LifetimeCoinsEarned);
    statistics.LifetimeGemsEarned = Load(SavedKeys::LifetimeGemsEarned);
    statistics.LifetimeBlocksDestroyed = Load(SavedKeys::LifetimeBlocksDestroyed);
}

// A saved 0 turns a setting off; any other value leaves the authored state (on).
void PlayerData::InitializeOptions()
{
    if (m_AudioManager == nullptr)
        return;
    AudioManager& audio = *m_AudioManager;
    if (SavedKeys::MusicOn.Get() == 0) {
        audio.IsMusicPlaying = false;
        if (audio.ToggleMusic != nullptr)
            audio.ToggleMusic->SetWithoutNotify(false);
        if (audio.MusicAudioSource != nullptr)
            audio.MusicAudioSource->Pause();
    }
    if (SavedKeys::SoundEffectsOn.Get() == 0) {
        audio.IsSFXPlaying = false;
        if (audio.ToggleSFX != nullptr)
            audio.ToggleSFX->SetWithoutNotify(false);
    }
}

// The gem offers claimed on the day of the last claim; the ad offers zero it at their
// start on a new day, without storing the zero.
void PlayerData::InitializeAdOffers()
{
    if (m_AdOfferManager != nullptr)
        m_AdOfferManager->GemAdsClaimedToday = Load(SavedKeys::GemAdsClaimedToday);
}

void PlayerData::InitializePiggyBank()
{
    if (m_PiggyBank != nullptr)
        m_PiggyBank->Balance = Load(SavedKeys::PiggyBankBalance);
}

void PlayerData::RestartGame()
{
    SaveBackups::Keep(SaveBackups::e_Reason::BeforeRestart);
    Engine::PlayerPrefs::DeleteAll();
    Engine::Application::LoadScene("Game");
}

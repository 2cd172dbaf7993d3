#pragma once
// The saved game as a whole. One per scene, created last by the scene builder so that its
// wake comes after every manager has woken and published its stats, and before any of them
// starts. It offers the two resets: the run reset that a prestige ends with, which deletes
// every key of the current run as the table of saved keys (SavedKeys) marks each row and
// touches nothing else in the store or in memory, and the full restart, which deletes the
// whole store and reloads the scene. Per-item keys are deleted for every item of the
// authored counts below, which the scene builder sets.
//
// Its wake is the loader: it reads every key of the saved state into the managers, in the
// fixed order of its private steps, and brings each value into the range the game accepts
// (SavedRanges). A step whose manager is not in the scene is skipped, so a partial scene
// of a test loads what it has.
//
// Lifecycle: created and wired by the scene builder; it holds no saved value itself.
#include "platform/Component.h"
#include "save/IPlayerData.h"

struct SavedKey;
class ResourceManager;
class LevelManager;
class UIManager;
class Tutorial;
class CardManager;
class PerkManager;
class ModuleManager;
class PlayerManager;
class AchievementManager;
class StatisticsManager;
class AudioManager;
class AdOfferManager;
class Options;
class PiggyBank;
namespace Vantor::Gameplay::Balls {
class BallManager;
}
namespace Vantor::Core::Monetization {
class IAPStoreManager;
}

class PlayerData : public Engine::Component, public IPlayerData {
public:
    // The managers it fills, in the order they are declared in the saved state.
    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    LevelManager* m_LevelManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    UIManager* m_UIManager = nullptr;
    Tutorial* m_Tutorial = nullptr;
    CardManager* m_CardManager = nullptr;
    PerkManager* m_PerkManager = nullptr;
    ModuleManager* m_ModuleManager = nullptr;
    PlayerManager* m_PlayerLevelManager = nullptr; // for the player level
    PlayerManager* m_PlayerManager = nullptr;
    AchievementManager* m_AchievementManager = nullptr;
    StatisticsManager* m_StatisticsManager = nullptr;
    AudioManager* m_AudioManager = nullptr;
    AdOfferManager* m_AdOfferManager = nullptr;
    Vantor::Core::Monetization::IAPStoreManager* m_IAPStoreManager = nullptr;
    Options* m_Options = nullptr;
    PiggyBank* m_PiggyBank = nullptr;

    // Authored item counts behind the per-item keys the run reset deletes.
    int BallKindCount = 0;          // kinds of ball: "BU", "B..SPWN", "B..SPD", "B..DMG"
    int CoinModuleLevelCount = 0;   // coin module level slots: "CML"

    // Deletes the run's keys; `IsPrestigeReset` also deletes those marked for a prestige
    // only (the player level, the coin modules and their upgrade count).
    void ResetSpecificPreferences(bool IsPrestigeReset) override;
    // The full restart: keeps a backup of the store, deletes every key of it (the platform
    // services' too) and reloads the scene "Game", which then starts as on a new install.
    void RestartGame();

    // How many items a per-item row of the table covers here; -1 for a row whose items the
    // run reset never deletes (it has no count).
    int ItemCount(const SavedKey& row) const;

protected:
    void Awake() override;

private:
    // The loading sequence, in this order.
    void InitializeTutorial();
    void InitializeBall();
    void InitializeResource();
    void InitializeLevel();
    void InitializePlayerLevel();
    void InitializePerk();
    void InitializeCard();
    void InitializeModule();
    void InitializeAchievements();
    void InitializeStatistics();
    void InitializeOptions();
    void InitializeAdOffers();
    void InitializePiggyBank();
};

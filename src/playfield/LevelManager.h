#pragma once
// The level: its number, the layout in use and what completing it pays. One per scene.
//
// Lifecycle: the scene builder wires the collaborators, the layouts, the wave and the
// reward per level; the saved game's loader (PlayerData) reads the saved level and total and
// tells the block supply the level (its yields are computed at its start); at start the saved level's layout is
// laid out, the reward stat is published, the level shows in the status bar and the spawn
// wave starts after 0.25 s. The layout in use calls LevelUP when its last block is
// destroyed. This is the only writer of the status bar's level label. The reward stat is a calculator
// whose base is the reward of the level just reached; effects of type LevelReward raise it.
#include "foundation/PublishedStat.h"
#include "foundation/Stat.h"
#include "foundation/IWired.h"
#include "foundation/StatPublication.h"
#include "platform/Component.h"

#include <vector>

class ResourceManager;
class IUIManager;
class StatisticsManager;
class ITutorial;
class IAchievementManager;
class FX_Block_Spawn;
class IGoogleLeaderboards;
class IPiggyBank;
namespace Vantor::Gameplay::Balls {
class IBallRoster;
class BlockManager;
class LevelLayout;
} // namespace Vantor::Gameplay::Balls

class LevelManager : public Engine::Component, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    // What completing a level pays, raised by the effects of type LevelReward (perks).
    static constexpr PublishedStat LevelCompletedReward{StatEffect::e_StatType::LevelReward};

    int Level = 1;                // "Level"
    int TotalLevelsCompleted = 0; // "LVLSTOTAL", over all runs

    // Wired by the scene builder.
    ResourceManager* m_ResourceManager = nullptr;
    Vantor::Gameplay::Balls::BlockManager* m_BlockManager = nullptr;
    Vantor::Gameplay::Balls::IBallRoster* m_BallManager = nullptr;
    LevelManager* m_LevelManager = this;
    IUIManager* m_UIManager = nullptr;
    StatisticsManager* m_StatisticsManager = nullptr;
    ITutorial* m_Tutorial = nullptr;
    IAchievementManager* m_AchievementManager = nullptr;
    IGoogleLeaderboards* m_GoogleLeaderboards = nullptr;
    IPiggyBank* m_PiggyBank = nullptr;
    std::vector<Vantor::Gameplay::Balls::LevelLayout*> LevelLayouts;
    std::vector<Vantor::Gameplay::Balls::LevelLayout*> TutorialLevelLayouts; // only its length is read
    FX_Block_Spawn* m_FX_Block_Spawn = nullptr;
    float m_LevelBaseReward = 0.0f;
    // Authored: the gems each completed level adds to the piggy bank.
    int PiggyBankGemsPerLevel = 3;

    int ActiveLayoutID = 0;

    // The layout in use was cleared: next level, its layout, the reward, the reports.
    void LevelUP();

protected:
    void Start() override;

private:
    void ActivateLevel(int level);
    int ChooseLayout(int level) const;
    // The level label shows Level; with `pulse` it swells and settles again.
    void ShowLevel(bool pulse);
    void LevelCompleteReward();
    float CalculateLevelReward();

    Stat m_LevelCompletedReward;
    StatPublication m_PublishedStats{{LevelCompletedReward, &m_LevelCompletedReward}};
};

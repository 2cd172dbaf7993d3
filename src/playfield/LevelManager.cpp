/*
 * Moves the game from one level to the next. Start lays out the saved level and starts the spawn
 * wave; after that the layout in use calls LevelUP, which raises the number, prepares the block
 * supply, fills a new layout, pays the reward and reports to the other systems. Level is raised
 * first, so all later steps work with the level just reached. The wave is started after the layout
 * is filled, since it reveals the blocks placed there.
 */
#include "playfield/LevelManager.h"

#include "foundation/Wiring.h"
#include "interface/DisplaySettings.h"
#include "content/TutorialStep.h"
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "foundation/AchievementId.h"
#include "foundation/ModifierManager.h"
#include "foundation/SavedKeys.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/TweenService.h"
#include "platform/ui/TextLabel.h"
#include "playfield/BlockManager.h"
#include "playfield/FX_Block_Spawn.h"
#include "playfield/IBallRoster.h"
#include "playfield/LevelLayout.h"
#include "economy/StatisticsManager.h"
#include "rewards/IAchievementManager.h"
#include "rewards/IPiggyBank.h"
#include "services/GPGSIds.h"
#include "services/IGoogleLeaderboards.h"
#include "tutorial/ITutorial.h"

#include <algorithm>
#include <string>

using namespace Engine;

namespace {
constexpr float c_FirstWaveDelay = 0.25f;
constexpr float c_LabelPulse = 1.15f;
constexpr float c_LabelPulseSeconds = 0.25f;
} // namespace

void LevelManager::Start()
{
    ActivateLevel(Level);
    // From the start the stat reads the reward of the level reached, before any completion.
    m_LevelCompletedReward.BaseValue = m_LevelBaseReward * static_cast<float>(Level);
    // Modifiers are not applied here; they first enter the value when a completed level calls
    // CalculateLevelReward.
    m_LevelCompletedReward.CalculatedValue = m_LevelCompletedReward.BaseValue;
    m_PublishedStats.Publish(*this);
    ShowLevel(false);
    m_FX_Block_Spawn->Play(c_FirstWaveDelay);
}

void LevelManager::LevelUP()
{
    ++Level;
    // A level cleared in the last second of a prestige is not saved: the reset has deleted
    // "Level", and the next run starts at the first level.
    const PlayerManager* players = m_ResourceManager->m_PlayerManager;
    // Without a player manager no reset can be seen, so the level is saved.
    if (players == nullptr || !players->IsProgressBeingReset)
        SavedKeys::Level.Set(Level);
    ShowLevel(true);
    m_UIManager->CelebrateLevel(Level);
    // The supply gets its level, colours and yields before ActivateLevel draws blocks from it for
    // the new layout.
    m_BlockManager->SetLevel(Level);
    m_BlockManager->RandomColorData();
    m_BlockManager->CalculateCoinYieldOfBlocks();
    // This still runs inside BlockDestroyed of the cleared layout, and the random choice may
    // refill that same layout.
    ActivateLevel(Level);
    // Paid for the level reached, not the one cleared: finishing level 4 pays the reward of level
    // 5.
    LevelCompleteReward();
    m_BallManager->ResetBallsPosition();
    m_FX_Block_Spawn->Play(0.0f);
    m_StatisticsManager->LevelPassed(Level);
    m_AchievementManager->UpdateAchievement(AchievementId::LevelsCompleted, 1.0f);
    ++TotalLevelsCompleted;
    SavedKeys::TotalLevelsCompleted.Set(TotalLevelsCompleted);
    m_GoogleLeaderboards->WriteToLeaderboard(TotalLevelsCompleted, GPGSIds::leaderboard_achievement_points);
    // A CompleteLevel objective is reported whether or not the tutorial is marked completed; a
    // ReachLevel one only while it is not. Both pass on the new level number.
    if (m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::CompleteLevel) ||
        (!m_Tutorial->TutorialIsCompleted && m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::ReachLevel)))
        m_Tutorial->TutorialSequence(static_cast<float>(Level));
    m_PiggyBank->AddGems(PiggyBankGemsPerLevel);
}

int LevelManager::ChooseLayout(int level) const
{
    const int count = static_cast<int>(LevelLayouts.size());
    // The first level always uses the first layout. An empty list also gives 0 here, which is no
    // valid index, so ActivateLevel returns before asking.
    if (level <= 1 || count <= 1)
        return 0;
    if (m_Tutorial->TutorialIsCompleted)
        return Random::Range(0, count);
    // While the tutorial runs, only the first layouts; never past the end of the list.
    const int tutorial = std::clamp(static_cast<int>(TutorialLevelLayouts.size()), 1, count);
    // With five layouts, a tutorial list of three allows indices 0 to 2, a list of eight is cut to
    // five, and an empty one still allows index 0.
    return Random::Range(0, tutorial);
}

void LevelManager::ActivateLevel(int level)
{
    if (LevelLayouts.empty())
        return;
    const int k = ChooseLayout(level);
    // The blocks placed here stay unrevealed until the spawn wave reaches them, so a call to Play
    // has to follow.
    LevelLayouts[k]->PrepareLayout();
    ActiveLayoutID = k;
}

void LevelManager::ShowLevel(bool pulse)
{
    TextLabel* label = m_UIManager->LevelValue;
    label->SetText(std::to_string(Level));
    if (!pulse)
        return;
    // A pulse that starts over an unfinished one would grow from its half-grown scale.
    Transform& t = label->transform();
    Tweens::Service().Kill(label->gameObject());
    // Reset even when no pulse follows, because the tween just killed may have left the label
    // partly grown.
    t.SetLocalScale({1.0f, 1.0f, 0.0f});
    if (DisplaySettings::Current().ReducedMotion)
        return; // no pulse: the level's banner fades in instead
    // The completion callback holds a reference to the label's transform, so the label must
    // outlive the tween.
    Tweens::Service()
        .Scale(t, c_LabelPulse, c_LabelPulseSeconds)
        .SetRelative()
        .SetEase(Ease::OutQuad)
        .SetLoops(2)
        .OnComplete([&t] { t.SetLocalScale({1.0f, 1.0f, 0.0f}); });
}

float LevelManager::CalculateLevelReward()
{
    // The base is rebuilt from Level each time, so earlier rewards never compound: a base reward
    // of 20 at level 6 gives 120 before modifiers.
    m_LevelCompletedReward.BaseValue = m_LevelBaseReward * static_cast<float>(Level);
    ModifierManager::CalculateStat(m_LevelCompletedReward);
    return m_LevelCompletedReward.CalculatedValue;
}

void LevelManager::LevelCompleteReward()
{
    const float reward = CalculateLevelReward();
    m_ResourceManager->AddMoney(reward, true);
    // Shows the same modified amount that was just added as money, not the base.
    m_UIManager->SpawnFloatingText("Level Complete Bonus+" + m_UIManager->formatter().WholeAmount(reward),
                                   m_UIManager->FloatingTextPositionGameplay, FloatingTextStyle::e_Style::LevelComplete);
    m_ResourceManager->PrestigeProgress();
}

void LevelManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("LevelManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("LevelManager", "m_BlockManager", m_BlockManager);
    wiring.Require("LevelManager", "m_BallManager", m_BallManager);
    wiring.Require("LevelManager", "m_UIManager", m_UIManager);
    wiring.Require("LevelManager", "m_StatisticsManager", m_StatisticsManager);
    wiring.Require("LevelManager", "m_Tutorial", m_Tutorial);
    wiring.Require("LevelManager", "m_AchievementManager", m_AchievementManager);
    wiring.Require("LevelManager", "m_GoogleLeaderboards", m_GoogleLeaderboards);
    wiring.Require("LevelManager", "m_PiggyBank", m_PiggyBank);
    wiring.Require("LevelManager", "m_FX_Block_Spawn", m_FX_Block_Spawn);
    // A listed layout without its level manager would fill itself at start and never report its
    // last block, so the back reference is checked too.
    for (const Vantor::Gameplay::Balls::LevelLayout* layout : LevelLayouts) {
        wiring.Require("LevelManager", "LevelLayouts", layout);
        // A layout may stand alone (see LevelLayout), but not one of the level's.
        if (layout != nullptr)
            wiring.Require("LevelLayout", "m_LevelManager", layout->m_LevelManager);
    }
}

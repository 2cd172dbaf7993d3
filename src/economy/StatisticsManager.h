#pragma once
// The play statistics: time played, the time spent in the current level and in the current
// tutorial step, the coins earned in the level and the lifetime totals of coins, gems and
// destroyed blocks. One per scene. The economy and the layouts add to the totals where the
// events happen and save them at once; this manager counts the three times itself every
// frame, hands the level's figures to the analytics at each level completion and the step's
// time at each tutorial step, and starts those counters again.
//
// Lifecycle: the saved totals are read by the saved game's loader (PlayerData) after every
// manager's wake; the interval counters start at 0 with every scene; "TP" is saved
// only when the application quits.
#include "platform/Component.h"

class IAnalyticsManager;

class StatisticsManager : public Engine::Component {
public:
    // Optional by design: the analytics reporter only listens, and the game plays the same
    // without one (test scenes leave it out).
    IAnalyticsManager* m_AnalyticsManager = nullptr;

    float TimePlayed = 0.0f;             // seconds since the first start, saved under "TP" at quit
    float LifetimeCoinsEarned = 0.0f;    // saved under "LFTM_CE"
    float LifetimeGemsEarned = 0.0f;     // saved under "LFTM_GE"
    float TotalIncomeInLevel = 0.0f;     // coins since the last level completion, not saved
    float LifetimeBlocksDestroyed = 0.0f; // saved under "LFTM_BD"

    // A level was completed; `level` is the level now being played.
    void LevelPassed(int level);
    // The tutorial step `phase` ended.
    void ResetTimeInTutorialPhase(int phase);
    // One more block destroyed: the total grows and is saved; returns the new total.
    float AddBlockDestroyed();

    float TimeInLevel() const { return m_TimeInLevel; }
    float TimeInTutorialPhase() const { return m_TimeInTutorialPhase; }

protected:
    void Update() override;
    void OnApplicationQuit() override;

private:
    float m_TimeInLevel = 0.0f;
    float m_TimeInTutorialPhase = 0.0f;
};

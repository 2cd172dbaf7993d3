/*
 * Adds frame time to three counters, reports and restarts the level and tutorial counters as each
 * ends, and saves the destroyed-block total on every increment.
 */
#include "economy/StatisticsManager.h"

#include "foundation/SavedKeys.h"
#include "platform/Time.h"
#include "services/IAnalyticsManager.h"

void StatisticsManager::Update()
{
    // Game time: the developer's double speed makes all three run faster.
    const float delta = Engine::Time::deltaTime();
    TimePlayed += delta;
    m_TimeInLevel += delta;
    m_TimeInTutorialPhase += delta;
}

void StatisticsManager::OnApplicationQuit() { SavedKeys::TimePlayed.Set(TimePlayed); }

void StatisticsManager::LevelPassed(int level)
{
    if (m_AnalyticsManager != nullptr)
        m_AnalyticsManager->LevelPassed(m_TimeInLevel, level, TotalIncomeInLevel);
    // Cleared only after the report has read them, and also when no analytics manager is set, so
    // the next level starts from zero either way.
    TotalIncomeInLevel = 0.0f;
    m_TimeInLevel = 0.0f;
}

void StatisticsManager::ResetTimeInTutorialPhase(int phase)
{
    if (m_AnalyticsManager != nullptr)
        m_AnalyticsManager->Tutorial(m_TimeInTutorialPhase, phase);
    m_TimeInTutorialPhase = 0.0f;
}

float StatisticsManager::AddBlockDestroyed()
{
    LifetimeBlocksDestroyed += 1.0f;
    SavedKeys::LifetimeBlocksDestroyed.Set(LifetimeBlocksDestroyed);
    return LifetimeBlocksDestroyed;
}

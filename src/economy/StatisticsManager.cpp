#include "economy/StatisticsManager.h"

#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "services/IAnalyticsManager.h"

using Engine::PlayerPrefs;

namespace {
constexpr const char* c_TimePlayedKey = "TP";
constexpr const char* c_LifetimeCoinsKey = "LFTM_CE";
constexpr const char* c_LifetimeGemsKey = "LFTM_GE";
constexpr const char* c_LifetimeBlocksKey = "LFTM_BD";
} // namespace

void StatisticsManager::Awake()
{
    TimePlayed = PlayerPrefs::GetFloat(c_TimePlayedKey, 0.0f);
    LifetimeCoinsEarned = PlayerPrefs::GetFloat(c_LifetimeCoinsKey, 0.0f);
    LifetimeGemsEarned = PlayerPrefs::GetFloat(c_LifetimeGemsKey, 0.0f);
    LifetimeBlocksDestroyed = PlayerPrefs::GetFloat(c_LifetimeBlocksKey, 0.0f);
}

void StatisticsManager::Update()
{
    // Game time: the developer's double speed makes all three run faster.
    const float delta = Engine::Time::deltaTime();
    TimePlayed += delta;
    m_TimeInLevel += delta;
    m_TimeInTutorialPhase += delta;
}

void StatisticsManager::OnApplicationQuit() { PlayerPrefs::SetFloat(c_TimePlayedKey, TimePlayed); }

void StatisticsManager::LevelPassed(int level)
{
    if (m_AnalyticsManager != nullptr)
        m_AnalyticsManager->LevelPassed(m_TimeInLevel, level, TotalIncomeInLevel);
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
    PlayerPrefs::SetFloat(c_LifetimeBlocksKey, LifetimeBlocksDestroyed);
    return LifetimeBlocksDestroyed;
}

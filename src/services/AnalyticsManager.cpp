/*
 * Drives the analytics service through the component's life and turns the game's current totals
 * into events. Start, Update and OnDestroy start, pump and flush the service, while Tutorial and
 * LevelPassed read the managers at the moment of the call. Callers must therefore bring those
 * totals up to date before reporting.
 */
#include "services/AnalyticsManager.h"

#include "foundation/Wiring.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "roster/BallManager.h"
#include "services/AnalyticsService.h"

#include <cstdint>

// Resolved on every call, so a service set in m_Service takes effect at once; without one, a
// current runtime is needed.
AnalyticsService& AnalyticsManager::Service() { return m_Service != nullptr ? *m_Service : AnalyticsService::Shared(); }

// The start is only asked for: the collector comes up on its own schedule.
void AnalyticsManager::Start() { Service().Initialize(Engine::Application::dataPath()); }

// Unscaled time keeps the write schedule running at real speed while the game is slowed or paused.
void AnalyticsManager::Update() { Service().Pump(Engine::Time::unscaledDeltaTime()); }

// A scene reload or the end of the game writes what is still queued.
void AnalyticsManager::OnDestroy() { Service().Flush(); }

void AnalyticsManager::Tutorial(float time, int phase)
{
    // m_ResourceManager is used unchecked, so the wiring must be complete before the first event.
    AnalyticsEvent event{"tutorialPhase", {}};
    event.Parameters.emplace_back("timeInTutorialPhase", time);
    event.Parameters.emplace_back("coinsValue", m_ResourceManager->MoneyValue);
    event.Parameters.emplace_back("gemValue", m_ResourceManager->GemValue);
    // The argument's type picks the variant's alternative: the cast makes this a 32-bit int, while
    // the time above is stored as a float.
    event.Parameters.emplace_back("tutorialStep", static_cast<std::int32_t>(phase));
    Service().RecordEvent(std::move(event));
}

void AnalyticsManager::LevelPassed(float time, int level, float incomeInLevel)
{
    // All three managers used below must be set. The order of the additions is the order in the
    // log and the file, so moving one changes the output.
    const ResourceManager* r = m_ResourceManager;
    const StatisticsManager* s = m_StatisticsManager;
    AnalyticsEvent event{"levelPassed", {}};
    event.Parameters.emplace_back("timePlayedInLevel", time);
    event.Parameters.emplace_back("timePlayed", s->TimePlayed);
    event.Parameters.emplace_back("coinsValue", r->MoneyValue);
    event.Parameters.emplace_back("gemValue", r->GemValue);
    event.Parameters.emplace_back("coinsSpent", r->TotalMoneySpentThisRun);
    event.Parameters.emplace_back("coinsEarnedLifetime", s->LifetimeCoinsEarned);
    event.Parameters.emplace_back("gemsEarnedLifetime", s->LifetimeGemsEarned);
    event.Parameters.emplace_back("incomeInLevel", incomeInLevel);
    event.Parameters.emplace_back("prestigePoints", r->GoldValue);
    event.Parameters.emplace_back("unlockedBalls",
                                  static_cast<std::int32_t>(m_BallManager->UnlockedBalls));
    event.Parameters.emplace_back("userLevel", static_cast<std::int32_t>(level));
    Service().RecordEvent(std::move(event));
    // A passed level is worth sending at once; tutorial steps wait for the schedule.
    Service().Flush();
}

void AnalyticsManager::CheckWiring(Wiring& wiring) const
{
    // The block and level managers are required as well, although no event reads them.
    wiring.Require("AnalyticsManager", "m_BallManager", m_BallManager);
    wiring.Require("AnalyticsManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("AnalyticsManager", "m_StatisticsManager", m_StatisticsManager);
    wiring.Require("AnalyticsManager", "m_BlockManager", m_BlockManager);
    wiring.Require("AnalyticsManager", "m_LevelManager", m_LevelManager);
}

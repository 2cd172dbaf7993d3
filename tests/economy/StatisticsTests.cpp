// The play statistics in the economy's scene: the three times follow game time, a level
// completion hands its figures on and starts them again, the lifetime totals and the time
// played survive a reload (the time played only through a quit).
#include "economy/EconomyScene.h"
#include "platform/Time.h"
#include "roster/BallManager.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsService.h"

#include <gtest/gtest.h>

using EconomyTest::EconomyScene;

TEST(Statistics, TimesFollowGameTimeAndALevelStartsItsCountersAgain)
{
    EconomyScene scene;
    AnalyticsService service;
    auto& analytics = scene.runtime.scene().CreateObject("Analytics").AddComponent<AnalyticsManager>();
    analytics.m_Service = &service;
    analytics.m_ResourceManager = scene.resources;
    analytics.m_StatisticsManager = scene.statistics;
    auto& roster = TestSupport::StandIn<Vantor::Gameplay::Balls::BallManager>(scene.runtime.scene(), "BallManager");
    roster.m_UIManager = scene.resources->m_UIManager; // the roster refreshes the ball screen as it starts
    analytics.m_BallManager = &roster;
    scene.statistics->m_AnalyticsManager = &analytics;

    Engine::Time::SetTimeScale(5.0f); // the developer's fast speed
    const float before = scene.statistics->TimePlayed;
    for (int i = 0; i < 60; ++i)
        scene.runtime.Frame(1.0 / 60.0);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(scene.statistics->TimePlayed - before, 5.0f, 1e-3f);
    EXPECT_NEAR(scene.statistics->TimeInTutorialPhase(), scene.statistics->TimeInLevel(), 1e-6f);

    scene.resources->AddMoney(40.0f, false);
    const float inLevel = scene.statistics->TimeInLevel();
    scene.statistics->LevelPassed(2);
    ASSERT_EQ(service.Recorded().size(), 1u);
    const AnalyticsEvent& event = service.Recorded().back();
    EXPECT_EQ(event.Name, "levelPassed");
    EXPECT_FLOAT_EQ(std::get<float>(*event.Find("timePlayedInLevel")), inLevel);
    EXPECT_FLOAT_EQ(std::get<float>(*event.Find("incomeInLevel")), 40.0f);
    EXPECT_EQ(std::get<std::int32_t>(*event.Find("userLevel")), 2);
    EXPECT_FLOAT_EQ(scene.statistics->TimeInLevel(), 0.0f);
    EXPECT_FLOAT_EQ(scene.statistics->TotalIncomeInLevel, 0.0f);

    scene.statistics->ResetTimeInTutorialPhase(3);
    EXPECT_EQ(service.Recorded().back().Name, "tutorialPhase");
    EXPECT_EQ(std::get<std::int32_t>(*service.Recorded().back().Find("tutorialStep")), 3);
    EXPECT_FLOAT_EQ(scene.statistics->TimeInTutorialPhase(), 0.0f);
}

TEST(Statistics, TotalsSurviveAReloadAndTimePlayedIsSavedAtQuit)
{
    EconomyScene scene({{"TP", 100.0f}, {"LFTM_BD", 7.0f}});
    EXPECT_FLOAT_EQ(scene.statistics->LifetimeBlocksDestroyed, 7.0f);
    EXPECT_FLOAT_EQ(scene.statistics->AddBlockDestroyed(), 8.0f);
    EXPECT_EQ(scene.Saved("LFTM_BD"), 8.0f);
    for (int i = 0; i < 30; ++i)
        scene.runtime.Frame(1.0 / 60.0);
    // Only a quit saves the time played.
    EXPECT_EQ(scene.Saved("TP"), 100.0f);
    scene.runtime.Quit();
    ASSERT_TRUE(scene.Saved("TP").has_value());
    EXPECT_NEAR(*scene.Saved("TP"), 100.0f + 31.0f / 60.0f, 1e-3f);
}

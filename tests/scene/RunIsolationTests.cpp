// Two shipped games one after the other in one process: the services of the game live in
// its runtime, so the second game starts on a fresh profile of its own (signed in by its own
// start, not declining as the first came to), with no leaderboard scores and none of the
// analytics events of the first.
#include "support/GameSceneSupport.h"

#include "services/AnalyticsService.h"
#include "services/GameServices.h"
#include "services/GoogleLeaderboards.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(RunIsolation, TheSecondGameStartsWithNoneOfTheFirstGamesServices)
{
    const char* board = GPGSIds::leaderboard_achievement_points;
    {
        Engine::Runtime first(TestSupport::HeadlessOptions(3));
        ASSERT_TRUE(TestSupport::StartShippedGame(first));
        GameServices::Shared().SignIn(SignInInteractivity::CanPromptAlways, {});
        GameServices::Shared().ReportScore(40, board, {});
        GameServices::Shared().SetDeclinesSignIn(true);
        AnalyticsService::Shared().RecordEvent({"leftBehind", {}});
        ASSERT_EQ(GameServices::Shared().BestScore(board), 40);
    }
    Engine::Runtime second(TestSupport::HeadlessOptions(3));
    ASSERT_TRUE(TestSupport::StartShippedGame(second));
    EXPECT_FALSE(GameServices::Shared().DeclinesSignIn());
    EXPECT_TRUE(GameServices::Shared().IsSignedIn()); // by its own start, on its fresh profile
    EXPECT_EQ(GameServices::Shared().BestScore(board), 0);
    const auto& recorded = AnalyticsService::Shared().Recorded();
    EXPECT_TRUE(std::none_of(recorded.begin(), recorded.end(), [](const AnalyticsEvent& e) { return e.Name == "leftBehind"; }));
}

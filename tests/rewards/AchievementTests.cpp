// The achievement counters in the shipped game: every report is saved at once as a float
// under "AA" + id, and the counters come back after a reload and keep counting from there.
#include "roster/BallManager.h"
#include "rewards/AchievementManager.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <variant>

using namespace Engine;
using Vantor::Gameplay::Balls::BallManager;

namespace {
constexpr int c_CoinsEarned = 2;
constexpr int c_BallsSummoned = 4;
constexpr int c_CoinsSpent = 6;

std::optional<float> SavedFloat(Runtime& runtime, const std::string& key)
{
    const auto value = runtime.prefs().Get(key);
    if (!value || !std::holds_alternative<float>(*value))
        return std::nullopt;
    return std::get<float>(*value);
}
} // namespace

TEST(Achievements, EveryReportIsSavedAndTheCountersComeBackAfterAReload)
{
    Runtime runtime(TestSupport::HeadlessOptions(4));
    runtime.prefs().SetFloat("MB", 1e6f);
    runtime.prefs().SetFloat("AA" + std::to_string(c_CoinsEarned), 12.5f); // from an earlier session
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto achievements = [&runtime] {
        return runtime.scene().Find("AchievementManager")->GetComponent<AchievementManager>();
    };
    auto roster = [&runtime] { return runtime.scene().Find("BallManager")->GetComponent<BallManager>(); };
    EXPECT_FLOAT_EQ(achievements()->AchievementAttributes[c_CoinsEarned], 12.5f);

    // A summon, paid in coins: one ball summoned and its price spent, both saved at once.
    const float price = roster()->CalculateSpawnUpgradeCost(0);
    roster()->PurchaseBall(0);
    EXPECT_EQ(SavedFloat(runtime, "AA4"), 1.0f);
    EXPECT_EQ(SavedFloat(runtime, "AA6"), price);
    achievements()->UpdateAchievement(c_CoinsEarned, 7.5f);
    EXPECT_EQ(SavedFloat(runtime, "AA2"), 20.0f);

    runtime.RequestSceneLoad(GameScene::Name);
    runtime.Frame(1.0 / 60.0);
    runtime.Frame(1.0 / 60.0); // the new scene's start
    EXPECT_FLOAT_EQ(achievements()->AchievementAttributes[c_CoinsEarned], 20.0f);
    EXPECT_FLOAT_EQ(achievements()->AchievementAttributes[c_BallsSummoned], 1.0f);
    EXPECT_FLOAT_EQ(achievements()->AchievementAttributes[c_CoinsSpent], price);
    EXPECT_FLOAT_EQ(achievements()->AchievementAttributes[0], 0.0f); // nothing reported, nothing saved
    EXPECT_FALSE(runtime.prefs().HasKey("AA0"));

    roster()->PurchaseBall(0);
    EXPECT_FLOAT_EQ(achievements()->AchievementAttributes[c_BallsSummoned], 2.0f);
    EXPECT_EQ(SavedFloat(runtime, "AA4"), 2.0f);
}

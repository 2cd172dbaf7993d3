// Which achievement each operation of the shipped game reports to: every report names its
// achievement by number, and an operation moves exactly the counters it is meant to.
#include "economy/ResourceManager.h"
#include "foundation/AchievementId.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "playfield/LevelLayout.h"
#include "playfield/LevelManager.h"
#include "rewards/AchievementManager.h"
#include "roster/BallManager.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <set>
#include <vector>

using namespace Engine;
using Vantor::Gameplay::Balls::BallManager;
using Vantor::Gameplay::Balls::LevelLayout;

namespace {

struct Game {
    Runtime& runtime;
    BallManager& roster;
    ResourceManager& resources;

    template <typename T>
    T& Get(const char* object)
    {
        return *runtime.scene().Find(object)->GetComponent<T>();
    }
    // The layout of the level being played.
    LevelLayout* ActiveLayout()
    {
        const std::vector<LevelLayout*> active =
            runtime.scene().Find("PlayField")->GetComponentsInChildren<LevelLayout>();
        return active.empty() ? nullptr : active.front();
    }
};

// The achievements by the numbers that their saved keys and rows carry.
constexpr int BlocksDestroyed = 0, LevelsCompleted = 1, CoinsEarned = 2, BallsSummoned = 4, BallKindsUnlocked = 5,
              CoinsSpent = 6, BallUpgrades = 8, GemsSpent = 12;

struct ReportCase {
    const char* name; // the test's name
    std::function<void(Game&)> act;
    std::set<int> moved;
};

const ReportCase c_ReportCases[] = {
    {"ABlockOfTheLayoutDestroyed",
     [](Game& g) {
         LevelLayout* layout = g.ActiveLayout();
         ASSERT_NE(layout, nullptr);
         layout->BlockDestroyed();
     },
     {BlocksDestroyed}},
    {"ALevelCompleted", [](Game& g) { g.Get<LevelManager>("LevelManager").LevelUP(); },
     {LevelsCompleted, CoinsEarned}}, // the level's reward is coins
    {"CoinsAdded", [](Game& g) { g.resources.AddMoney(5.0f, false); }, {CoinsEarned}},
    {"CoinsSpent", [](Game& g) { g.resources.SubstractMoney(5.0f); }, {CoinsSpent}},
    {"GemsSpent", [](Game& g) { g.resources.SubstractGems(2.0f); }, {GemsSpent}},
    {"ABallSummoned", [](Game& g) { g.roster.PurchaseBall(0); }, {BallsSummoned, CoinsSpent}},
    {"ASpeedUpgrade", [](Game& g) { g.roster.UpgradeSpeed(0); }, {BallUpgrades, CoinsSpent}},
    {"ADamageUpgrade", [](Game& g) { g.roster.UpgradeDamage(0); }, {BallUpgrades, CoinsSpent}},
    {"AKindUnlockedWithItsFreeBall",
     [](Game& g) {
         const auto* next = g.roster.ActiveBallUnlockOrderData->BallUnlockOrder.at(1);
         g.roster.UnlockBall(next->BallID);
     },
     {BallKindsUnlocked, BallsSummoned, CoinsSpent}},
};

// One shipped game per operation: each case is a test of its own, so that no one test
// carries nine game starts.
class AchievementReports : public ::testing::TestWithParam<ReportCase> {};

} // namespace

TEST_P(AchievementReports, EachOperationMovesTheCountersOfItsAchievementsOnly)
{
    const ReportCase& c = GetParam();
    Runtime runtime(TestSupport::HeadlessOptions(2));
    runtime.prefs().SetFloat("MB", 1e9f);
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    Game game{runtime, *runtime.scene().Find("BallManager")->GetComponent<BallManager>(),
              *runtime.scene().Find("ResourceManager")->GetComponent<ResourceManager>()};
    auto& achievements = game.Get<AchievementManager>("AchievementManager");
    const std::vector<float> before = achievements.AchievementAttributes;
    c.act(game);
    ASSERT_EQ(achievements.AchievementAttributes.size(), static_cast<std::size_t>(c_AchievementIdCount));
    for (int id = 0; id < c_AchievementIdCount; ++id) {
        const bool moved =
            achievements.AchievementAttributes[static_cast<std::size_t>(id)] > before[static_cast<std::size_t>(id)];
        EXPECT_EQ(moved, c.moved.contains(id)) << "achievement " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, AchievementReports, ::testing::ValuesIn(c_ReportCases),
                         [](const ::testing::TestParamInfo<ReportCase>& test) { return std::string(test.param.name); });

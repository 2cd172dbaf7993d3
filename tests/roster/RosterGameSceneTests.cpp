// The roster as the game builds it: the authored tuning and collaborators arrive, a
// summon is paid and saved, and the ball comes back half a second after the reload.
#include "content/ContentLoader.h"
#include "economy/ResourceManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "roster/BallManager.h"
#include "scene/GameScene.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <variant>

using namespace Engine;
using Vantor::Gameplay::Balls::BallManager;

TEST(RosterInTheGame, SummonsAreSavedAndComeBackAfterAReload)
{
    Runtime runtime(TestSupport::HeadlessOptions(3));
    // Set before the start, so the scene loads with a million coins.
    runtime.prefs().SetFloat("MB", 1e6f);
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    const GameContent& shipped = TestSupport::ShippedContent();
    // Looks the component up anew at each call, because the reload below replaces the scene's
    // objects. The resources pointer belongs to the first scene and is used only before the
    // reload.
    auto roster = [&runtime] { return runtime.scene().Find("BallManager")->GetComponent<BallManager>(); };
    auto* resources = runtime.scene().Find("ResourceManager")->GetComponent<ResourceManager>();

    EXPECT_EQ(roster()->m_BallPriceList, shipped.Roster.BallPriceList);
    EXPECT_EQ(roster()->m_BallCostModifier, shipped.Roster.BallCostModifier);
    EXPECT_FLOAT_EQ(roster()->MaxBallUpgradeLevel, shipped.Roster.MaxBallUpgradeLevel);
    ASSERT_NE(roster()->m_Tutorial, nullptr);
    ASSERT_NE(roster()->m_AchievementManager, nullptr);

    const float price = roster()->CalculateSpawnUpgradeCost(0);
    // Kind 0 is the first unlocked, so its multiplier is entry 1, not entry 0; at spawn level 0 no
    // growth is added yet.
    EXPECT_FLOAT_EQ(price, shipped.Balls[0].BallCost * static_cast<float>(shipped.Roster.BallCostModifier[1]));
    roster()->PurchaseBall(0);
    EXPECT_FLOAT_EQ(resources->MoneyValue, 1e6f - price);
    const auto saved = runtime.prefs().Get("B0SPWN");
    ASSERT_TRUE(saved && std::holds_alternative<std::int32_t>(*saved));
    EXPECT_EQ(std::get<std::int32_t>(*saved), 1);

    runtime.RequestSceneLoad(GameScene::Name);
    runtime.Frame(1.0 / 60.0);
    runtime.Frame(1.0 / 60.0);
    // The level is back from the store at once, while the ball itself still waits for the delayed
    // spawn.
    EXPECT_EQ(roster()->SpawnLevel[0], 1);
    EXPECT_TRUE(roster()->ListOfBalls[0].empty());
    // Thirty frames of 0.02 s make 0.6 s, just past the half second.
    for (int i = 0; i < 30; ++i)
        runtime.Frame(0.02);
    EXPECT_EQ(roster()->ListOfBalls[0].size(), 1u);
    EXPECT_EQ(roster()->BallCount(), 1);
}

// The coin module slots in the whole game: prices by the growth rule scaled by the tier,
// the maximum level, the effects handed to the stats and their descriptions, the refresh
// only while the upgrade screen shows, and the saved levels back at load.
#include "CoinModuleScene.h"

#include "interface/UIManager.h"
#include "platform/DevCommands.h"
#include "platform/PrefStore.h"
#include "rewards/AchievementManager.h"
#include "roster/BallManager.h"

#include <cmath>

using CoinModuleTest::Game;

namespace {
// Opens Tier II with five Tier I upgrades and leaves plenty of coins.
void OpenTierTwo(Game& game)
{
    game.SetCoins(1e6f);
    game.OpenUpgrades();
    for (int i = 0; i < 5; ++i)
        game.Buy(0, i % 4);
    game.SetCoins(1e6f);
}

const Stat& DamageAll() { return *ModifierManager::PublishedStat(StatEffect::e_StatType::DamageAll); }
} // namespace

TEST(CoinModule, PricesGrowByTheRuleScaledByTheTier)
{
    struct Case {
        const char* what;
        int tier;
        std::vector<const char*> prices; // for levels 0, 1, 2
        std::vector<float> costs;
    };
    const Case cases[] = {
        {"growth 0.5 below 100 levels", 1, {"200", "300", "450"}, {200.0f, 300.0f, 450.0f}},
        {"growth 0.5 - 1 from 100 levels on", 2, {"200", "100", "50"}, {200.0f, 100.0f, 50.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        game.Start();
        OpenTierTwo(game);
        game.modules().CoinModuleUpgradesCount = 1000; // Tier III open too
        game.modules().UpdateCoinModules(0.0f);
        for (std::size_t level = 0; level < c.prices.size(); ++level) {
            EXPECT_EQ(game.Price(c.tier, 0), c.prices[level]) << level;
            EXPECT_FLOAT_EQ(game.slot(c.tier, 0).ModuleCost, c.costs[level]) << level;
            EXPECT_FLOAT_EQ(game.slot(c.tier, 0).Price(), c.costs[level]) << level;
            const float before = game.resources().MoneyValue;
            game.Buy(c.tier, 0);
            EXPECT_FLOAT_EQ(game.resources().MoneyValue, before - c.costs[level]) << level;
        }
        EXPECT_EQ(game.Level(c.tier, 0), "LVL 3");
        EXPECT_FLOAT_EQ(TestSupport::Find<AchievementManager>(game.runtime, "AchievementManager").AchievementAttributes[13], 8.0f)
            << "every upgrade counts for the module achievement";
        EXPECT_EQ(game.runtime.prefs().GetInt("CML" + std::to_string(game.slot(c.tier, 0).ModuleData.ID)), 3);
    }
}

TEST(CoinModule, AtItsMaximumItReadsMaxRefusesAndStillReportsItsPriceToTheBadge)
{
    Game game;
    game.Start();
    OpenTierTwo(game);
    // Every other open slot dearer than the maxed one will be (200 x 1.5^3 = 675).
    std::vector<int>& levels = game.modules().CoinModuleLevel;
    for (int id : {0, 1, 2, 3})
        levels[static_cast<std::size_t>(id)] = 17; // 1.5^17 = 985
    for (int id : {5, 6, 8})
        levels[static_cast<std::size_t>(id)] = 4; // 200 x 1.5^4 = 1012.5
    game.modules().UpdateCoinModules(0.0f);
    for (int i = 0; i < 3; ++i)
        game.Buy(1, 2);

    Module& maxed = game.slot(1, 2);
    EXPECT_EQ(maxed.Level(), 3);
    EXPECT_EQ(game.Level(1, 2), "MAX");
    EXPECT_EQ(game.Price(1, 2), "MAX");
    EXPECT_FALSE(maxed.m_UpgradeButton->interactable());
    EXPECT_FLOAT_EQ(maxed.ModuleCost, 675.0f);
    EXPECT_FLOAT_EQ(game.modules().LowestCoinModulePrice, 675.0f) << "the maxed slot's price is the lowest seen";

    // Its press is refused, floats why and changes nothing; so is a press without the coins.
    game.SetCoins(700.0f);
    game.Buy(1, 2);
    EXPECT_EQ(maxed.Level(), 3);
    EXPECT_FLOAT_EQ(game.resources().MoneyValue, 700.0f);
    EXPECT_EQ(game.FloatingTexts(), std::vector<std::string>{"Max Level Reached"});
    game.Frames(120);
    game.SetCoins(900.0f); // below Tier I's 985
    game.Buy(0, 0);
    EXPECT_EQ(game.slot(0, 0).Level(), 17);
    EXPECT_EQ(game.FloatingTexts(), std::vector<std::string>{"Not enough Coins"});
    EXPECT_EQ(game.runtime.prefs().GetInt("CMUC"), 8) << "five for Tier II and three of the maxed module";

    // With the screen closed, coins reaching that price count on the upgrade button's badge.
    game.CloseUpgrades();
    const int badge = game.ui().ButtonNotifications[2];
    game.modules().UpdateUpgradeScreenNotification(0.0f, true);
    EXPECT_EQ(game.ui().ButtonNotifications[2], badge + 1);
    game.SetCoins(600.0f);
    game.modules().UpdateUpgradeScreenNotification(0.0f, true);
    EXPECT_EQ(game.ui().ButtonNotifications[2], badge + 1);
}

TEST(CoinModule, AMultiplyingModuleHandsItsEffectToTheStatAndShowsItsBonus)
{
    Game game;
    game.Start();
    OpenTierTwo(game);
    const float base = DamageAll().CalculatedValue;
    EXPECT_EQ(game.Text(Game::SlotPath(1, 1) + "/Description/Text"), "Test <color=green>+0% (+10%)</color>");
    game.Buy(1, 1);
    game.Buy(1, 1);
    Module& slot = game.slot(1, 1);
    EXPECT_FLOAT_EQ(slot.ModuleData.StatEffect.Value, 0.2f);
    EXPECT_FLOAT_EQ(DamageAll().CalculatedValue, base * 1.2f);
    EXPECT_EQ(game.Text(Game::SlotPath(1, 1) + "/Description/Text"), "Test <color=green>+20% (+10%)</color>");
    // An adding module: two more balls on the cap a level.
    const float cap = game.ui().m_BallManager->maxBalls().CalculatedValue;
    game.Buy(1, 2);
    EXPECT_FLOAT_EQ(game.ui().m_BallManager->maxBalls().CalculatedValue, cap + 2.0f);
    EXPECT_EQ(game.Text(Game::SlotPath(1, 2) + "/Description/Text"), "Test <color=green>+2 (+2)</color>");
}

TEST(CoinModule, SlotsRefreshOnlyWhileTheScreenShowsAndATenthOfASecondAfterItOpens)
{
    Game game;
    game.Start();
    game.SetCoins(100.0f);
    game.OpenUpgrades();
    game.Buy(0, 0);
    EXPECT_EQ(game.Level(0, 0), "LVL 1");
    game.CloseUpgrades();
    game.Buy(0, 0); // bought while the screen is hidden (a script, the autoplayer)
    EXPECT_EQ(game.slot(0, 0).Level(), 2);
    game.resources().AddMoney(10.0f, false);
    EXPECT_EQ(game.Level(0, 0), "LVL 1") << "nothing refreshes while the screen is hidden";

    game.ui().FocusToScreen(ModuleManager::c_UpgradeScreen);
    game.Frames(5); // 0.083 s
    EXPECT_EQ(game.Level(0, 0), "LVL 1");
    game.Frames(2); // 0.117 s
    EXPECT_EQ(game.Level(0, 0), "LVL 2");
}

TEST(CoinModule, SavedLevelsComeBackWithTheirEffectsAtLoad)
{
    Game game;
    game.runtime.prefs().SetInt("CML6", 2); // Tier II slot 1: DamageAll x 0.1 a level
    game.runtime.prefs().SetInt("CMUC", 5);
    game.Start();
    EXPECT_EQ(game.slot(1, 1).Level(), 2);
    EXPECT_FLOAT_EQ(DamageAll().CalculatedValue, DamageAll().BaseValue * 1.2f);
    EXPECT_EQ(game.Level(1, 1), "LVL 0") << "until the screen first shows the open tier";
    game.OpenUpgrades();
    EXPECT_EQ(game.Level(1, 1), "LVL 2");
    EXPECT_EQ(game.Price(1, 1), "450");
}

TEST(CoinModule, TheDeveloperOperationRaisesEveryModuleToItsMaximum)
{
    Game game;
    game.Start();
    game.SetCoins(1e30f);
    game.OpenUpgrades();
    ASSERT_TRUE(Engine::DevCommands::Has("DebugUpgradeAllModules"));
    EXPECT_TRUE(Engine::DevCommands::Call("DebugUpgradeAllModules", {}).ok);
    for (int t = 0; t < ModuleOrderData::c_TierCount; ++t)
        for (int j = 0; j < ModuleOrderData::c_ModulesPerTier; ++j)
            EXPECT_EQ(game.slot(t, j).Level(), game.slot(t, j).ModuleData.MaxLVL) << t << " " << j;
    EXPECT_EQ(game.Level(9, 3), "MAX");
}

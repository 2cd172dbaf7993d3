// The tiers of the coin modules in the whole game: a tier's requirement counts down with
// the run's upgrades and the tier opens at the exact count; a run whose count is missing
// starts from the authored count.
#include "CoinModuleScene.h"

#include "platform/PrefStore.h"

using CoinModuleTest::Game;

TEST(ModuleTier, CountsDownToItsRequirementAndOpensAtTheExactCount)
{
    Game game;
    game.Start();
    game.SetCoins(1000.0f);
    game.OpenUpgrades();
    struct Step {
        int upgrades; // bought so far in Tier I
        const char* requirement;
        const char* price;
        bool covered;
    };
    const Step steps[] = {
        {0, "5 upgrades to unlock Tier", "???", true},
        {4, "1 upgrades to unlock Tier", "???", true}, // no singular form
        {5, "", "200", false},
    };
    int bought = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.upgrades);
        for (; bought < step.upgrades; ++bought)
            game.Buy(0, bought % 4);
        EXPECT_EQ(game.modules().CoinModuleUpgradesCount, step.upgrades);
        EXPECT_EQ(game.modules().IsTierOpen(1), !step.covered);
        EXPECT_EQ(game.Requirement(1), step.requirement);
        EXPECT_EQ(game.Price(1, 0), step.price);
        EXPECT_EQ(game.Level(1, 0), "LVL 0");
        EXPECT_EQ(game.slot(1, 0).m_LockedOverlay->activeSelf(), step.covered);
    }
    EXPECT_EQ(game.Requirement(2), "995 upgrades to unlock Tier");
    EXPECT_EQ(game.Text("UI/Screens/UpgradeScreen/Content/Tabs/Tab0/Tiers/Tier9/TierName/Text"), "Tier X");
    EXPECT_EQ(game.runtime.prefs().GetInt("CMUC", -1), 5);
}

TEST(ModuleTier, ARunWithoutASavedCountStartsFromTheAuthoredOne)
{
    struct Case {
        const char* what;
        int saved; // -1: no "CMUC"
        int count;
        const char* requirement;
    };
    const Case cases[] = {
        {"a new run", -1, 5, ""},
        {"a run that saved its count", 2, 2, "3 upgrades to unlock Tier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        if (c.saved >= 0)
            game.runtime.prefs().SetInt("CMUC", c.saved);
        game.Start(CoinModuleTest::ContentStartingAtFive());
        game.OpenUpgrades();
        EXPECT_EQ(game.modules().CoinModuleUpgradesCount, c.count);
        EXPECT_EQ(game.Requirement(1), c.requirement);
        EXPECT_EQ(game.slot(1, 0).m_LockedOverlay->activeSelf(), c.saved >= 0);
    }
}

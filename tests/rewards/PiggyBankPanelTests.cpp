// The piggy bank's panel on the shop screen, through the real scene with a bank that starts
// at 100 gems and is full at 400: the total with the gem icon, the value multiplier, the bar
// and its ends, the full badge, the notice of each level completed (the amount passed, or
// "Full") and the shop's badge, which counts every addition while the screen is closed.
#include "rewards/ShopGame.h"

#include "playfield/LevelManager.h"
#include "platform/ui/ProgressBar.h"

#include <string>

using namespace ShopTest;

namespace {
struct BankCase {
    const char* name;
    float saved;      // "PB" before the start
    int levels;       // completed after it
    float balance;    // after them
    const char* total;
    const char* value;
    float bar;
    bool full;
    const char* notice; // after the last level; none without a level
};

const BankCase c_Cases[] = {
    {"an empty bank", 0.0f, 0, 0.0f, "100<sprite=0>", "1.7x<br>Value", 0.0f, false, nullptr},
    {"two levels into it", 0.0f, 2, 6.0f, "106<sprite=0>", "1.8x<br>Value", 0.02f, false, "+3<sprite=0>"},
    {"the level that fills it", 298.0f, 1, 300.0f, "400<sprite=0>", "6.7x<br>Value", 1.0f, true, "Full<sprite=0>"},
    {"a level while full", 300.0f, 1, 300.0f, "400<sprite=0>", "6.7x<br>Value", 1.0f, true, "Full<sprite=0>"},
};
} // namespace

TEST(PiggyBankPanel, ShowsTheTotalValueBarFullBadgeAndNoticeAndCountsOnTheShopBadge)
{
    for (const BankCase& c : c_Cases) {
        SCOPED_TRACE(c.name);
        ShopGame game;
        game.content.Economy.PiggyBankStartGems = 100.0f;
        game.content.Economy.PiggyBankMaxGems = 400.0f;
        game.runtime.prefs().SetFloat("PB", c.saved);
        game.Start();
        const int badge = game.ShopBadge(); // the daily reward's, on a first start
        for (int i = 0; i < c.levels; ++i)
            TestSupport::Find<LevelManager>(game.runtime, "LevelManager").LevelUP();
        game.Frames(20); // the notice swells in
        const std::string bank = c_Bank;
        EXPECT_FLOAT_EQ(game.Bank().Balance, c.balance);
        EXPECT_FLOAT_EQ(game.runtime.prefs().GetFloat("PB"), c.balance);
        EXPECT_EQ(game.Text(bank + "Total"), c.total);
        EXPECT_EQ(game.Text(bank + "Value"), c.value);
        EXPECT_EQ(game.Text(bank + "Min"), "100");
        EXPECT_EQ(game.Text(bank + "Max"), "400");
        EXPECT_NEAR(game.Object(bank + "Bar").GetComponent<Engine::ProgressBar>()->value(), c.bar, 1e-5f);
        EXPECT_EQ(game.Object(bank + "FullBadge").activeSelf(), c.full);
        EXPECT_EQ(game.ShopBadge(), badge + c.levels);
        EXPECT_EQ(game.Object(bank + "Notice").activeSelf(), c.notice != nullptr);
        if (c.notice != nullptr) {
            EXPECT_EQ(game.Text(bank + "Notice/Text"), c.notice);
        }
        // The notice rests, shrinks away and goes.
        game.Frames(200);
        EXPECT_FALSE(game.Object(bank + "Notice").activeSelf());
        // The bank's payout is sold by the store: its buy button can be pressed at any balance.
        EXPECT_TRUE(game.Object(bank + "BreakButton").GetComponent<Engine::Button>()->interactable());
    }
}

// The shop's badge counts the bank's additions while the screen is closed, and opening the
// screen clears it.
TEST(PiggyBankPanel, OpeningTheShopClearsTheBadgeTheLevelsCounted)
{
    ShopGame game;
    game.Start();
    game.OpenShop();
    EXPECT_EQ(game.ShopBadge(), 0);
    auto& levels = TestSupport::Find<LevelManager>(game.runtime, "LevelManager");
    levels.LevelUP();
    EXPECT_EQ(game.ShopBadge(), 0); // counted only while the screen is closed
    game.Press("UI/Screens/ShopScreen/CloseButton");
    game.Frames(12);
    levels.LevelUP();
    levels.LevelUP();
    EXPECT_EQ(game.ShopBadge(), 2);
}

// The resource manager in a scene of its own collaborators: loading the saved balances,
// coin gains with the prestige bonus, what each change saves and reports, the fragment bar,
// the gold transfer, a prestige reset under way, and the developer operation.
#include "EconomyScene.h"

#include "foundation/ModifierManager.h"
#include "foundation/StatEffect.h"
#include "platform/Application.h"
#include "platform/DevCommands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using EconomyTest::EconomyScene;
using Type = StatEffect::e_StatType;
using Cal = StatEffect::e_Cal;
using Objective = TutorialStep::e_Objective;

namespace {
// Ties a store key to the matching member of the manager. The pointer to member lets one loop
// check each balance through resources->*field, so a new balance needs only a row in the table
// below.
struct Balance {
    const char* key;
    float ResourceManager::*field;
    float fresh; // a new player's value
};

const Balance c_Balances[] = {
    {"MB", &ResourceManager::MoneyValue, 0.0f},
    {"MS", &ResourceManager::GoldValue, 0.0f},
    {"MSS", &ResourceManager::GoldStorageValue, 0.0f},
    {"MP", &ResourceManager::GemValue, 10.0f},
    {"MT", &ResourceManager::TotalMoneyEarned, 0.0f},
    {"MTR", &ResourceManager::TotalMoneyEarnedThisRun, 0.0f},
    {"MTSTR", &ResourceManager::TotalMoneySpentThisRun, 0.0f},
    {"PLC", &ResourceManager::PrestigeFragments, 0.0f},
};

// An effect that lives as long as the test's scene holds it.
struct AppliedEffect {
    // The destructor hands back the same object that the constructor registered, so the effect has
    // to live here as a member.
    StatEffect effect;
    explicit AppliedEffect(Type type, Cal cal, float value) : effect{type, cal, value}
    {
        // A case with value 0 registers nothing, although the destructor still runs. The tests
        // therefore rely on RemoveEffect accepting an effect that was never added.
        if (value != 0.0f)
            ModifierManager::AddEffect(effect);
    }
    // AddEffect is called without an instance, so an effect left registered could still count in
    // the next case of a table, which builds a new scene. Removing it here keeps the cases
    // independent.
    ~AppliedEffect() { ModifierManager::RemoveEffect(effect); }
};
} // namespace

TEST(ResourceManager, ANewPlayerStartsWithTenGemsAndNothingElse)
{
    EconomyScene run;
    for (const Balance& b : c_Balances) {
        SCOPED_TRACE(b.key);
        EXPECT_EQ(run.resources->*b.field, b.fresh);
    }
    EXPECT_EQ(run.statistics->LifetimeCoinsEarned, 0.0f);
    EXPECT_EQ(run.statistics->LifetimeGemsEarned, 0.0f);
    // With no gold the bar has its base length; the part that grows per gold is zero.
    EXPECT_EQ(run.resources->FragmentsToPrestige, EconomyScene::FragmentsBase);
    // The ten gems are a default held in memory. If loading saved its defaults, the store would no
    // longer be empty here.
    EXPECT_EQ(run.runtime.prefs().Count(), 0u) << "loading writes nothing";
}

TEST(ResourceManager, EachBalanceIsReadFromItsKeyAndTheBarGrowsWithTheGold)
{
    std::map<std::string, float> saved{{"LFTM_CE", 900.5f}, {"LFTM_GE", 77.0f}};
    float value = 1.5f;
    // Each key gets its own number, 11.5 for MB, 21.5 for MS and so on up to 81.5 for PLC, so a
    // field read from the wrong key cannot pass by coincidence.
    for (const Balance& b : c_Balances)
        saved[b.key] = (value += 10.0f);
    EconomyScene run(saved);
    for (const Balance& b : c_Balances) {
        SCOPED_TRACE(b.key);
        EXPECT_EQ(run.resources->*b.field, saved[b.key]);
    }
    EXPECT_EQ(run.statistics->LifetimeCoinsEarned, 900.5f);
    EXPECT_EQ(run.statistics->LifetimeGemsEarned, 77.0f);
    // The bar's length is not saved but derived from the loaded gold, here 21.5, so it can only be
    // right if the gold was read before it was worked out.
    EXPECT_EQ(run.resources->FragmentsToPrestige,
              EconomyScene::FragmentsBase + saved["MS"] * EconomyScene::FragmentsPerGold);
}

TEST(ResourceManager, CoinGainAppliesTheCoinYieldThenTenPercentPerGold)
{
    struct Case {
        float gold;
        Cal cal;
        float effect; // 0: none
        float value;
        float expected;
    };
    // The row with one gold and Add 20 fixes the order: (100 + 20) * 1.1 = 132, whereas the gold
    // bonus first would give 130. With Multiply the effect is a share on top, so 100 * 1.5 * 1.2 =
    // 180, and 5 * 2 * 2 = 20 with ten gold. A negative value passes through without being
    // clamped.
    const Case cases[] = {
        {3, Cal::Add, 0, 100, 130},         {0, Cal::Add, 0, 100, 100},
        {0, Cal::Add, 0, -40, -40},         {1, Cal::Add, 20, 100, 132},
        {2, Cal::Multiply, 0.5f, 100, 180}, {10, Cal::Multiply, 1.0f, 5, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gold " << c.gold << ", effect " << c.effect << ", value " << c.value);
        EconomyScene run({{"MS", c.gold}});
        // Declared after the scene, so it is destroyed first and its effect is withdrawn while the
        // scene still stands.
        AppliedEffect bonus(Type::CoinYield, c.cal, c.effect);
        EXPECT_FLOAT_EQ(run.resources->CalculateCoinGain(c.value), c.expected);
        // The prestige bonus is the bare fraction, 0.3 for three gold, and stays the same whatever
        // coin effect is active.
        EXPECT_FLOAT_EQ(run.resources->CalculatePrestigeBonus(), c.gold * 0.1f);
    }
}

TEST(ResourceManager, AddingCoinsSavesAndReportsTheCreditedAmount)
{
    EconomyScene run({{"MS", 3}, {"MB", 5}, {"MT", 1000}, {"LFTM_CE", 2000}});
    run.resources->AddMoney(50, false); // exactly 50, no bonus
    run.resources->AddMoney(100, true); // 130 with three gold
    ResourceManager& r = *run.resources;
    // 5 saved + 50 + 130 = 185. The totals below grow by the same 180, so the bonus coins count as
    // earned and not just the 100 passed in.
    EXPECT_FLOAT_EQ(r.MoneyValue, 185);
    EXPECT_FLOAT_EQ(r.TotalMoneyEarned, 1180);
    // MTR was not in the saved values, so this run's total starts from 0, while the overall total
    // continues from 1000.
    EXPECT_FLOAT_EQ(r.TotalMoneyEarnedThisRun, 180);
    // Compared exactly, unlike the sums above: the store has to hold the very float that is in
    // memory.
    EXPECT_EQ(run.Saved("MB"), r.MoneyValue);
    EXPECT_EQ(run.Saved("MT"), r.TotalMoneyEarned);
    EXPECT_EQ(run.Saved("MTR"), r.TotalMoneyEarnedThisRun);
    EXPECT_EQ(run.Saved("LFTM_CE"), 2180.0f);
    EXPECT_FLOAT_EQ(run.statistics->LifetimeCoinsEarned, 2180);
    EXPECT_FLOAT_EQ(run.statistics->TotalIncomeInLevel, 180);
    EXPECT_FLOAT_EQ(run.achievements->AchievementAttributes[2], 180);
    // One refresh and one notification check for each AddMoney call, however large the amount.
    EXPECT_EQ(run.modules->CoinModuleRefreshes, 2);
    EXPECT_EQ(run.modules->NotificationChecks, 2);
    EXPECT_EQ(run.ui->MoneyValue->text(), "185");
}

TEST(ResourceManager, SpendingBeyondTheBalanceLeavesANegativeSavedBalance)
{
    EconomyScene run({{"MB", 20}, {"MTSTR", 7}});
    run.resources->SubstractMoney(50);
    // 20 - 50 is kept as -30. Nothing is refused or clamped to zero, so a caller that must not
    // overspend has to check the balance first.
    EXPECT_EQ(run.resources->MoneyValue, -30.0f);
    EXPECT_EQ(run.Saved("MB"), -30.0f);
    // The whole 50 counts as spent, 7 + 50, even though only 20 coins were there.
    EXPECT_EQ(run.Saved("MTSTR"), 57.0f);
    EXPECT_EQ(run.achievements->AchievementAttributes[6], 50.0f);
    EXPECT_EQ(run.modules->CoinModuleRefreshes, 1);
    // Spending refreshes the coin modules but runs no notification check, unlike AddMoney.
    EXPECT_EQ(run.modules->NotificationChecks, 0);
    EXPECT_EQ(run.ui->MoneyValue->text(), "-30");
    run.Reload();
    EXPECT_EQ(run.resources->MoneyValue, -30.0f) << "saved as it is";
}

TEST(ResourceManager, GemsAreSavedAndCountedEitherWay)
{
    EconomyScene run({{"LFTM_GE", 4}});
    run.resources->AddGems(5, true);
    // MP is not among the saved values, so the count starts at the new player's 10 and reaches 15.
    EXPECT_EQ(run.resources->GemValue, 15.0f);
    EXPECT_EQ(run.Saved("MP"), 15.0f);
    EXPECT_EQ(run.Saved("LFTM_GE"), 9.0f);
    EXPECT_EQ(run.modules->GemModuleRefreshes, 1);
    run.resources->SubstractGems(20);
    // Gems may go below zero just as coins do: 15 - 20 = -5.
    EXPECT_EQ(run.resources->GemValue, -5.0f);
    EXPECT_EQ(run.Saved("MP"), -5.0f);
    EXPECT_EQ(run.Saved("LFTM_GE"), 9.0f) << "spending earns nothing";
    EXPECT_EQ(run.achievements->AchievementAttributes[12], 20.0f);
    EXPECT_EQ(run.ui->GemValue->text(), "-5");
    // The gem count is shown in two labels, and both must follow a change.
    EXPECT_EQ(run.ui->TopBarGemValue->text(), "-5");
}

TEST(ResourceManager, TheTutorialHearsOnlyItsCurrentCoinObjective)
{
    struct Case {
        Objective current;
        bool completed;
        bool spend;         // SubstractMoney(30) instead of AddMoney(40, false)
        float expected;     // progress reported, -1: none
    };
    // The first two rows report the running total of the run, not the single amount. The others
    // must stay silent: spending under an earning objective, earning under a spending one, a
    // tutorial already completed, and an objective unrelated to coins.
    const Case cases[] = {
        {Objective::EarnCoins, false, false, 140},  // coins earned this run: 100 saved + 40
        {Objective::SpendCoins, false, true, 90},   // coins spent this run: 60 saved + 30
        {Objective::EarnCoins, false, true, -1},    {Objective::SpendCoins, false, false, -1},
        {Objective::EarnCoins, true, false, -1},    {Objective::DestroyBlocks, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "objective " << static_cast<int>(c.current) << (c.spend ? " spend" : " earn")
                                        << (c.completed ? " completed" : ""));
        EconomyScene run({{"MTR", 100}, {"MTSTR", 60}, {"MB", 500}});
        // An unrelated step takes index 0 and the step under test index 1, so with the phase set
        // to 1 a manager that looked at the first step instead would report nothing.
        TutorialStep other, step;
        other.Objective = Objective::SummonBall;
        step.Objective = c.current;
        run.tutorial->TutorialObjectives = {&other, &step};
        run.tutorial->TutorialPhase = 1;
        run.tutorial->TutorialIsCompleted = c.completed;
        // A marker that no real report in these cases can equal, since their totals are 90 and
        // 140.
        run.tutorial->LastReportedProgress = -1;
        if (c.spend)
            run.resources->SubstractMoney(30);
        else
            run.resources->AddMoney(40, false);
        EXPECT_EQ(run.tutorial->LastReportedProgress, c.expected);
    }
}

TEST(ResourceManager, TheThirdFragmentOfABarOfThreeStoresOneGold)
{
    EconomyScene run;
    // The calls below are counted for a bar of three, so the test stops here if the base length is
    // different.
    ASSERT_EQ(run.resources->FragmentsToPrestige, 3.0f);
    run.resources->PrestigeProgress();
    run.resources->PrestigeProgress();
    EXPECT_EQ(run.Saved("PLC"), 2.0f);
    // The storage key does not exist until a bar has been filled; two fragments save only PLC.
    EXPECT_EQ(run.Saved("MSS"), std::nullopt);
    run.resources->PrestigeProgress();
    // Filling the bar starts it again from zero and moves one gold into storage. GoldValue itself
    // changes only in TransferGold.
    EXPECT_EQ(run.resources->PrestigeFragments, 0.0f);
    EXPECT_EQ(run.Saved("PLC"), 0.0f);
    EXPECT_EQ(run.resources->GoldStorageValue, 1.0f);
    EXPECT_EQ(run.Saved("MSS"), 1.0f);
    // Comparing the whole map also rules out requests for any other hint.
    EXPECT_EQ(run.tutorial->HintRequests, (std::map<int, bool>{{PlayerManager::c_PrestigeHint, true}}))
        << "the stored gold shows the prestige hint";
    // Once the player has opened the prestige popup with gold stored, no more hints.
    run.runtime.prefs().SetInt("PRSTG", 1);
    // The first bar's request would otherwise still be in the map and hide whether the second bar
    // made one.
    run.tutorial->HintRequests.clear();
    // Three calls are enough again, because the fragments went back to 0 and stored gold does not
    // lengthen the bar.
    for (int i = 0; i < 3; ++i)
        run.resources->PrestigeProgress();
    EXPECT_EQ(run.resources->GoldStorageValue, 2.0f);
    EXPECT_EQ(run.tutorial->HintRequests, (std::map<int, bool>{}));
}

TEST(ResourceManager, TheStoredGoldIsRoundedHalfToEvenAndPassesBothGoldBonuses)
{
    struct Case {
        float storage;
        float transferBonus; // Multiply on BonusGoldTransfered, 0: none
        float goldBonus;     // Multiply on GoldAll, 0: none
        float gold;          // already owned
        float expected;      // gold afterwards
    };
    // A tie goes to the even number: 2.5 gives 2, 3.5 gives 4, and 0.5 gives 0, which leaves the
    // one gold already owned. The two bonuses multiply in turn, 3 * 2 * 1.5 = 9; adding them up
    // first would give 7.5.
    const Case cases[] = {
        {2.5f, 0, 0, 0, 2},  {3.5f, 0, 0, 0, 4},    {0.5f, 0, 0, 1, 1},      {1.49f, 0, 0, 0, 1},
        {4.0f, 0, 0, 6, 10}, {3.0f, 1.0f, 0, 0, 6}, {3.0f, 1.0f, 0.5f, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "storage " << c.storage << ", bonuses " << c.transferBonus << "/"
                                        << c.goldBonus);
        EconomyScene run({{"MSS", c.storage}, {"MS", c.gold}});
        AppliedEffect transfer(Type::BonusGoldTransfered, Cal::Multiply, c.transferBonus);
        AppliedEffect gold(Type::GoldAll, Cal::Multiply, c.goldBonus);
        run.resources->TransferGold();
        EXPECT_FLOAT_EQ(run.resources->GoldValue, c.expected);
        EXPECT_EQ(run.Saved("MS"), run.resources->GoldValue);
        EXPECT_EQ(run.resources->GoldStorageValue, 0.0f);
        // The storage is emptied completely. What rounding cuts off, such as the 0.49 of 1.49, is
        // not kept for a later transfer.
        EXPECT_EQ(run.Saved("MSS"), 0.0f);
        EXPECT_EQ(run.ui->GoldValue->text(), std::to_string(static_cast<int>(c.expected)));
    }
}

// The prestige deletes the run's keys a second before the reload; coins that still come
// and go in that second count towards the lifetime totals but must not bring the ending
// run's balance or counters back into the store for the next run.
TEST(ResourceManager, DuringAPrestigeResetNoKeyOfTheEndingRunIsWrittenAgain)
{
    EconomyScene run({{"MB", 500}, {"MTR", 800}, {"MTSTR", 300}, {"MT", 5000}});
    // The flag is set before the keys go, so the changes below all happen while the reset is under
    // way.
    run.players->IsProgressBeingReset = true;
    // The scene began with these keys in the store. Deleting them first means that a value found
    // later can only come from a new write.
    for (const char* key : {"MB", "MTR", "MTSTR"})
        run.runtime.prefs().DeleteKey(key);
    run.resources->MoneyValue = 0; // as the reset leaves it
    run.resources->AddMoney(40, false);
    run.resources->SubstractMoney(15);
    // The balance in memory still moves, 0 + 40 - 15; only the saving is held back.
    EXPECT_EQ(run.resources->MoneyValue, 25.0f);
    for (const char* key : {"MB", "MTR", "MTSTR"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(run.Saved(key), std::nullopt);
    }
    // The overall and lifetime totals outlast a prestige, so they are saved even now: 5000 + 40,
    // and 0 + 40 for the lifetime coins.
    EXPECT_EQ(run.Saved("MT"), 5040.0f);
    EXPECT_EQ(run.Saved("LFTM_CE"), 40.0f);
    // The next run finds no keys and starts its balance and counters from zero, while the overall
    // total comes back from the store.
    run.Reload();
    EXPECT_EQ(run.resources->MoneyValue, 0.0f);
    EXPECT_EQ(run.resources->TotalMoneyEarnedThisRun, 0.0f);
    EXPECT_EQ(run.resources->TotalMoneySpentThisRun, 0.0f);
    EXPECT_EQ(run.resources->TotalMoneyEarned, 5040.0f);
}

TEST(ResourceManager, TheDeveloperOperationDoublesTheCoinsAddsAFragmentAndAHundredGems)
{
    if (!Engine::Application::isDevelopmentBuild())
        GTEST_SKIP() << "offered in development builds only";
    {
        // The scene has a block of its own so that it is gone before the last check, which expects
        // the operation to have been withdrawn.
        EconomyScene run({{"MB", 40}, {"MS", 0}});
        ASSERT_TRUE(Engine::DevCommands::Has("DebugAddResource"));
        EXPECT_TRUE(Engine::DevCommands::Call("DebugAddResource", {}).ok);
        // The operation takes no arguments. The values below are those of a single run, so the
        // refused call must not have changed anything either.
        EXPECT_FALSE(Engine::DevCommands::Call("DebugAddResource", {"5"}).ok);
        // With no gold there is no bonus, so adding the balance to itself gives exactly 40 + 40.
        // The gems go from the starting 10 to 110.
        EXPECT_EQ(run.Saved("MB"), 80.0f);
        EXPECT_EQ(run.Saved("PLC"), 1.0f);
        EXPECT_EQ(run.Saved("MP"), 110.0f);
        EXPECT_EQ(run.ui->GemValue->text(), "110");
    }
    EXPECT_FALSE(Engine::DevCommands::Has("DebugAddResource")) << "withdrawn with its scene";
}

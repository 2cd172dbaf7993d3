// The autoplayer's policy: its pick among the offers of a tick, and its purchases on the
// real scene "Game" built from the shipped content (cut to one kind, or given two more kinds
// for unlocking), where it may spend only the coins it holds.
#include "app/AutoPlayer.h"

#include "content/ContentLoader.h"
#include "economy/ResourceManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "roster/BallManager.h"
#include "scene/GameScene.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

using App::AutoPlayer;
using Purchase = AutoPlayer::Purchase;
using Vantor::Gameplay::Balls::BallManager;

namespace {
AutoPlayer::Offer Offer(Purchase purchase, float price, int kind = 0) { return {purchase, kind, price}; }

// The shipped content with `kinds` kinds of ball: kind 0 as shipped and copies of it; its
// blocks are too sturdy to break, so the only coins are the ones a test gives.
GameContent ContentWithKinds(std::size_t kinds)
{
    const ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    EXPECT_TRUE(loaded.Ok());
    GameContent content = loaded.Content;
    for (BlockData& shape : content.Blocks) {
        shape.LifeBase = 1e6f;
        shape.LifeModifier = 0.0f;
    }
    content.Balls.resize(1);
    for (std::size_t id = 1; id < kinds; ++id) {
        BallData copy = content.Balls.front();
        copy.BallID = static_cast<int>(id);
        copy.BallName = "Copy " + std::to_string(id);
        content.Balls.push_back(copy);
    }
    return content;
}

// A running scene "Game" over `content` (which must outlive it) on a saved game holding
// `coins` and `savedBalls` balls of kind 0, one game second in: the saved balls are back.
class GameRun {
public:
    GameRun(const GameContent& content, float coins, int savedBalls) : m_Runtime(TestSupport::HeadlessOptions(5))
    {
        GameScene::Register(content);
        m_Runtime.prefs().SetFloat("MB", coins);
        m_Runtime.prefs().SetInt("B0SPWN", savedBalls);
        EXPECT_TRUE(m_Runtime.LoadScene(GameScene::Name));
        for (int i = 0; i < 60; ++i)
            m_Runtime.Frame(1.0 / 60.0);
    }
    Engine::Scene& scene() { return m_Runtime.scene(); }
    BallManager& roster() { return *scene().Find("BallManager")->GetComponent<BallManager>(); }
    float coins() { return scene().Find("ResourceManager")->GetComponent<ResourceManager>()->MoneyValue; }

private:
    Engine::Runtime m_Runtime;
};
} // namespace

TEST(AutoPlayerChoice, TheCheapestOfferTheCoinsCoverAndNothingWhenNoneIsCovered)
{
    const std::vector<AutoPlayer::Offer> offers = {Offer(Purchase::Summon, 35), Offer(Purchase::Damage, 25),
                                                   Offer(Purchase::Speed, 40), Offer(Purchase::Damage, 25, 1)};
    const auto pick = AutoPlayer::Choose(offers, 30);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->purchase, Purchase::Damage);
    EXPECT_EQ(pick->kind, 0) << "equal prices go to the lower kind";
    EXPECT_EQ(AutoPlayer::Choose(offers, 36)->price, 25.0f);
    EXPECT_FALSE(AutoPlayer::Choose(offers, 24.9f));
    EXPECT_FALSE(AutoPlayer::Choose({}, 1e9f));
}

TEST(AutoPlayerChoice, SavesUpForAnUnlockWithinReachAndIgnoresOneFarOff)
{
    const AutoPlayer::Offer summon = Offer(Purchase::Summon, 200);
    const AutoPlayer::Offer near = Offer(Purchase::Unlock, 200 * AutoPlayer::c_UnlockReach, 2);
    EXPECT_FALSE(AutoPlayer::Choose({summon, near}, 500)) << "saving: the affordable summon waits";
    const auto unlock = AutoPlayer::Choose({summon, near}, near.price);
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->purchase, Purchase::Unlock);
    EXPECT_EQ(unlock->kind, 2);

    const AutoPlayer::Offer far = Offer(Purchase::Unlock, near.price * 1.01f, 2);
    EXPECT_EQ(AutoPlayer::Choose({summon, far}, 500)->purchase, Purchase::Summon);
    // Nothing else left to buy: the unlock is the goal whatever its price.
    EXPECT_FALSE(AutoPlayer::Choose({far}, 500));
    EXPECT_EQ(AutoPlayer::Choose({far}, far.price)->purchase, Purchase::Unlock);
}

TEST(AutoPlayerInTheGame, SummonsFirstAndSpendsOnlyTheCoinsItHolds)
{
    const GameContent content = ContentWithKinds(1);
    // A summon is the only thing two coins over its price cover; then nothing is affordable.
    const float coins = content.Balls[0].BallCost + 2.0f;
    ASSERT_LT(coins, std::min(content.Balls[0].SpeedUpgradeCost, content.Balls[0].DamageUpgradeCost));
    GameRun run(content, coins, 0);
    AutoPlayer player;
    EXPECT_EQ(player.Decide(run.scene(), 1.0), 1);
    EXPECT_EQ(player.tally().summons, 1);
    EXPECT_EQ(run.roster().BallCount(), 1);
    EXPECT_FLOAT_EQ(run.coins(), 2.0f);
    EXPECT_EQ(player.Decide(run.scene(), 1.5), 0);

    // With more coins, over many ticks: every tick spends what the tally says and never more
    // than the balance; a single kind is never offered for unlocking.
    GameRun rich(content, 5000.0f, 0);
    AutoPlayer spender;
    for (int tick = 2; tick < 40; ++tick) {
        const auto offers = AutoPlayer::Offers(rich.roster());
        EXPECT_TRUE(std::none_of(offers.begin(), offers.end(), [](const auto& o) { return o.purchase == Purchase::Unlock; }));
        const float before = rich.coins();
        const double spentBefore = spender.tally().coinsSpent;
        spender.Decide(rich.scene(), tick * AutoPlayer::c_DecisionInterval);
        EXPECT_GE(rich.coins(), 0.0f);
        EXPECT_NEAR(before - rich.coins(), spender.tally().coinsSpent - spentBefore, 1e-3);
    }
    EXPECT_GT(spender.tally().summons, 0);
    EXPECT_GT(spender.tally().damageUpgrades, 0);
    EXPECT_EQ(spender.tally().unlocks, 0);
    EXPECT_EQ(rich.roster().BallCount(), spender.tally().summons);
    EXPECT_LE(static_cast<float>(rich.roster().BallCount()), rich.roster().maxBalls().CalculatedValue);
}

TEST(AutoPlayerInTheGame, WaitsForTheSavedBallsBeforeItsFirstDecision)
{
    const GameContent content = ContentWithKinds(1);
    GameRun run(content, 100.0f, 0);
    AutoPlayer player;
    EXPECT_EQ(player.Decide(run.scene(), AutoPlayer::c_FirstDecision - AutoPlayer::c_DecisionInterval), 0);
    EXPECT_FLOAT_EQ(run.coins(), 100.0f);
}

TEST(AutoPlayerInTheGame, AFullCapGivesUpABallOfTheCommonestKindForTheOfferedUnlock)
{
    GameContent content = ContentWithKinds(3);
    content.Roster.MaxBalls = 2;
    content.Roster.BallPriceList = {0, 100, 100, 100};
    content.Roster.BallCostModifier = {1, 1, 1, 1};
    content.Roster.UnlockOrders = {{2, 1}};
    GameRun run(content, 100.0f, 2);
    ASSERT_EQ(run.roster().BallCount(), 2);

    AutoPlayer player;
    // Damage (25) and speed (40) are on offer, the unlock (100) is within reach: it saves
    // for the unlock, which 100 coins cover, and removes one of the two balls to make room.
    EXPECT_EQ(player.Decide(run.scene(), 1.0), 1);
    EXPECT_EQ(player.tally().unlocks, 1);
    EXPECT_EQ(player.tally().ballsRemoved, 1);
    EXPECT_TRUE(run.roster().IsUnlocked[2]) << "the kind the popup offered first";
    EXPECT_FALSE(run.roster().IsUnlocked[1]);
    EXPECT_EQ(run.roster().ListOfBalls[0].size(), 1u);
    EXPECT_EQ(run.roster().ListOfBalls[2].size(), 1u);
    EXPECT_FLOAT_EQ(run.coins(), 0.0f);
    EXPECT_EQ(player.Decide(run.scene(), 1.5), 0);
}

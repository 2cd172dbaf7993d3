// The timed ad offers in the shipped game built headless on a fake wall clock, its store
// prepared as an earlier session left it: when an offer comes (at the start past the
// tutorial, then every interval of scaled play after the last roll, opening of the popup or
// dismissal), what a coin offer pays, the gem offers' limit per day and its reset (at the
// first start of a day, after that start's own offer, and never stored), a roll of no offer,
// the box and the popup the player presses, and the payment of a watched offer.
#include "economy/ResourceManager.h"
#include "foundation/RollTableData.h"
#include "monetization/AdOfferManager.h"
#include "monetization/Popup_Ad_Offer.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ServiceStore.h"
#include "platform/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "scene/GameScene.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Type = AdOfferManager::RewardedVideoType;

constexpr const char* c_Box = "UI/FieldControls/AdOfferBox";
constexpr const char* c_Popup = "UI/Popups/AdOfferPopup";
constexpr double c_Step = 0.25; // seconds a frame: long stretches of play stay quick
constexpr double c_Day = 24.0 * 3600.0;

class AdOffers : public testing::Test {
public:
    // The shipped game with five minutes between offers, coins 500 at least, the multiplier
    // in [0.5, 1.5], two gem offers a day and `weights` for coins, gems and no offer; past
    // the tutorial unless `inTutorial`.
    void Start(std::vector<float> weights = {1.0f, 0.0f}, bool inTutorial = false)
    {
        content = TestSupport::ShippedContent();
        content.AdOffers.IntervalMinutes = 5.0f;
        content.AdOffers.MinCoins = 500.0f;
        content.AdOffers.MultiplierMin = 0.5f;
        content.AdOffers.MultiplierMax = 1.5f;
        content.AdOffers.GemLimitPerDay = 2;
        content.AdOffers.RollWeights = std::move(weights);
        content.AdOffers.GemAmounts = {7.0f};
        if (!inTutorial)
            TestSupport::SeedFinishedTutorial(runtime, content);
        Reload();
    }
    // The scene built again on the store as it is: a new start of the game.
    void Reload()
    {
        GameScene::Register(content);
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        runtime.Frame(1.0 / 60.0);
    }
    void Play(double seconds)
    {
        for (double played = 0.0; played < seconds - 1e-9; played += c_Step)
            runtime.Frame(std::min(c_Step, seconds - played));
    }

    AdOfferManager& offers() { return TestSupport::Find<AdOfferManager>(runtime, "AdOfferManager"); }
    ResourceManager& resources() { return TestSupport::Find<ResourceManager>(runtime, "ResourceManager"); }
    RollTableData& rolls() { return runtime.services().Get<RollTableData>(); }
    bool Shown(const char* path)
    {
        Engine::GameObject* object = runtime.scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr && object->activeInHierarchy();
    }
    std::string Text(const std::string& path)
    {
        return TestSupport::Find<Engine::TextLabel>(runtime, path.c_str()).text();
    }
    Engine::Button& Button(const std::string& path) { return TestSupport::Find<Engine::Button>(runtime, path.c_str()); }
    // A click as a finger gives it, and a frame.
    void Press(const std::string& path)
    {
        Engine::Button& button = Button(path);
        ASSERT_TRUE(button.IsInteractable()) << path;
        button.NotifyPointerDown();
        button.NotifyPointerUp();
        button.NotifyClick();
        runtime.Frame(1.0 / 60.0);
    }
    // The offer watched to its end: what the video manager does once the video was watched.
    void Watched(Type type)
    {
        offers().ShowVideoAd(type);
        offers().ClaimReward(type);
        runtime.Frame(1.0 / 60.0);
    }

    std::shared_ptr<Engine::FakeWallClock> clock = std::make_shared<Engine::FakeWallClock>();
    Engine::Runtime runtime{[this] {
        Engine::RuntimeOptions options = TestSupport::HeadlessOptions(16);
        options.clock = clock;
        return options;
    }()};
    GameContent content;
};

// Five minutes between offers: 300 s of scaled play after the last roll, the last opening
// of the popup or the last dismissal bring the next roll, and not a moment before. The
// run has spent 10 000 coins, so every roll of a coin offer draws a new amount.
TEST_F(AdOffers, AnOfferIsRolledThreeHundredSecondsAfterTheLastRollPopupOrDismissal)
{
    struct Case {
        const char* what;
        std::function<void(AdOffers&)> after100s; // what happens 100 s into the play
        double restart;                           // the moment from which 300 s count
    };
    const Case cases[] = {
        {"the offer of the start", [](AdOffers&) {}, 0.0},
        {"the popup opened and closed",
         [](AdOffers& g) {
             g.Press(c_Box);
             EXPECT_TRUE(g.Shown(c_Popup));
             g.Press(std::string(c_Popup) + "/CloseButton");
         },
         100.0},
        {"the offer dismissed (a prestige)", [](AdOffers& g) { g.offers().DismissAdOffer(); }, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime.prefs().DeleteAll();
        runtime.prefs().SetFloat("MTSTR", 10000.0f);
        Start();
        ASSERT_TRUE(Shown(c_Box)) << "past the tutorial an offer comes at the start";
        Play(100.0);
        c.after100s(*this);
        Play(1.0);
        const bool dismissed = offers().OfferIsReady;
        EXPECT_EQ(Shown(c_Box), !dismissed) << "the close button leaves the offer in its box";
        const float amount = offers().OfferMoneyValue;
        Play(c.restart + 299.5 - 101.0);
        EXPECT_EQ(offers().OfferMoneyValue, amount) << "not yet";
        EXPECT_EQ(Shown(c_Box), !dismissed);
        Play(1.0);
        EXPECT_NE(offers().OfferMoneyValue, amount) << "rolled";
        EXPECT_TRUE(Shown(c_Box));
        EXPECT_EQ(offers().ShownOffer(), Type::AdMoney);
        EXPECT_FALSE(offers().OfferIsReady);
    }
}

// In the tutorial no offer comes at the start, but the timer runs: the first comes after
// five minutes of play.
TEST_F(AdOffers, InTheTutorialTheFirstOfferWaitsForTheTimer)
{
    Start({1.0f, 0.0f}, true);
    EXPECT_FALSE(Shown(c_Box));
    EXPECT_TRUE(offers().OfferIsReady);
    Play(299.5);
    EXPECT_FALSE(Shown(c_Box));
    Play(1.0);
    EXPECT_TRUE(Shown(c_Box));
    EXPECT_EQ(offers().ShownOffer(), Type::AdMoney);
}

// A coin offer pays the run's spending times a draw in [0.5, 1.5], never less than 500;
// watched to its end it adds exactly that (no coin bonus), once.
TEST_F(AdOffers, ACoinOfferPaysTheSpendingTimesTheMultiplierAndAtLeastTheFloor)
{
    struct Case {
        float spent;
        float lowest;
        float highest;
    };
    for (const Case& c : {Case{0.0f, 500.0f, 500.0f}, Case{10000.0f, 5000.0f, 15000.0f}, Case{200.0f, 500.0f, 500.0f}}) {
        SCOPED_TRACE(c.spent);
        runtime.prefs().DeleteAll();
        runtime.prefs().SetFloat("MTSTR", c.spent);
        Start();
        float least = offers().OfferMoneyValue;
        float most = least;
        for (int roll = 0; roll < 200; ++roll) {
            const float amount = offers().CalculateMoneyAdOffer();
            EXPECT_EQ(amount, offers().OfferMoneyValue);
            least = std::min(least, amount);
            most = std::max(most, amount);
        }
        EXPECT_GE(least, c.lowest);
        EXPECT_LE(most, c.highest);
        if (c.lowest < c.highest) {
            EXPECT_LT(least, c.lowest + 0.1f * (c.highest - c.lowest)) << "the draws spread over the range";
            EXPECT_GT(most, c.highest - 0.1f * (c.highest - c.lowest));
        }
        const float offered = offers().OfferMoneyValue;
        const float before = resources().MoneyValue;
        Watched(Type::AdMoney);
        EXPECT_EQ(resources().MoneyValue - before, offered);
        offers().ClaimReward(Type::AdMoney);
        EXPECT_EQ(resources().MoneyValue - before, offered) << "an offer pays once";
        EXPECT_EQ(offers().OffersPaid, 1);
    }
}

// Two gem offers a day, every roll a gem offer while the limit allows. The count is the
// one of the day of the last claim: the first start of a new day rolls its offer with it,
// then zeroes it without storing the zero, so a restart that day reads the stored count.
TEST_F(AdOffers, TheGemLimitHoldsForTheDayAndItsResetAtTheFirstStartOfADayIsNotStored)
{
    runtime.prefs().SetInt("GOCT", 2);
    Start({0.0f, 1.0f});
    // A first start (no day seen yet): a new day, but its offer still saw yesterday's two.
    EXPECT_EQ(offers().ShownOffer(), Type::AdMoney);
    EXPECT_EQ(offers().GemAdsClaimedToday, 0);
    EXPECT_EQ(runtime.prefs().GetInt("GOCT", -1), 2) << "the reset is not stored";
    Play(300.5);
    EXPECT_EQ(offers().ShownOffer(), Type::AdGem);
    EXPECT_EQ(Text(std::string(c_Box) + "/Amount"), "7");

    // A restart the same day, no gem claimed yet: yesterday's count is back, coins only.
    Reload();
    EXPECT_EQ(offers().GemAdsClaimedToday, 2);
    EXPECT_EQ(offers().ShownOffer(), Type::AdMoney);
    Play(300.5);
    EXPECT_EQ(offers().ShownOffer(), Type::AdMoney);

    // The next day: the start's offer is a coin offer again, the next ones are gems; two
    // claims store their count and reach the limit.
    clock->AdvanceSeconds(c_Day);
    Reload();
    EXPECT_EQ(offers().ShownOffer(), Type::AdMoney);
    EXPECT_EQ(offers().GemAdsClaimedToday, 0);
    for (int claim = 1; claim <= 2; ++claim) {
        SCOPED_TRACE(claim);
        Play(300.5);
        ASSERT_EQ(offers().ShownOffer(), Type::AdGem);
        const float gems = resources().GemValue;
        Watched(Type::AdGem);
        EXPECT_EQ(resources().GemValue - gems, 7.0f);
        EXPECT_EQ(offers().GemAdsClaimedToday, claim);
        EXPECT_EQ(runtime.prefs().GetInt("GOCT", -1), claim);
    }
    for (int roll = 0; roll < 3; ++roll) {
        Play(300.5);
        EXPECT_EQ(offers().ShownOffer(), Type::AdMoney) << "the limit is reached";
    }
    // A restart the same day keeps the limit.
    Reload();
    EXPECT_EQ(offers().GemAdsClaimedToday, 2);
    Play(300.5);
    EXPECT_EQ(offers().ShownOffer(), Type::AdMoney);
}

// A roll past the coin and gem offers brings nothing: the box keeps the offer it showed,
// its popup opens on that offer, and the timer starts again.
TEST_F(AdOffers, ARollOfNoOfferLeavesTheBoxWithItsOffer)
{
    runtime.prefs().SetFloat("MTSTR", 10000.0f);
    Start();
    const float amount = offers().OfferMoneyValue;
    const std::string shown = Text(std::string(c_Box) + "/Amount");
    rolls().AdOfferRollTable = {0.0f, 0.0f, 1.0f};
    Play(300.5);
    EXPECT_LT(offers().m_OfferTimer, 1.0f) << "rolled";
    EXPECT_TRUE(Shown(c_Box));
    EXPECT_EQ(offers().ShownOffer(), Type::AdMoney);
    EXPECT_EQ(offers().OfferMoneyValue, amount);
    EXPECT_EQ(Text(std::string(c_Box) + "/Amount"), shown);
    Press(c_Box);
    EXPECT_TRUE(Shown((std::string(c_Popup) + "/Coins").c_str()));
    EXPECT_EQ(Text(std::string(c_Popup) + "/Coins/Amount"), shown);
}

// The box opens the popup of its offer: the coin or the gem content with the amount. With
// no video to show the watch button is off and its note says so; the close button hides
// only the popup.
TEST_F(AdOffers, TheBoxOpensThePopupOfItsOfferWhoseWatchButtonWaitsForAVideo)
{
    struct Case {
        std::vector<float> weights;
        const char* content;
        const char* other;
        const char* amount;
    };
    for (const Case& c : {Case{{1.0f, 0.0f}, "Coins", "Gems", "500"}, Case{{0.0f, 1.0f}, "Gems", "Coins", "7"}}) {
        SCOPED_TRACE(c.content);
        runtime.prefs().DeleteAll();
        Start(c.weights);
        ASSERT_TRUE(Shown(c_Box));
        EXPECT_EQ(Text(std::string(c_Box) + "/Amount"), c.amount);
        Press(c_Box);
        const std::string popup = c_Popup;
        EXPECT_TRUE(Shown(c_Popup));
        EXPECT_TRUE(Shown((popup + "/" + c.content).c_str()));
        EXPECT_FALSE(Shown((popup + "/" + c.other).c_str()));
        EXPECT_EQ(Text(popup + "/" + c.content + "/Amount"), c.amount);
        EXPECT_FALSE(Button(popup + "/WatchButton").IsInteractable());
        EXPECT_TRUE(Shown((popup + "/WatchNote").c_str()));
        Press(popup + "/CloseButton");
        Play(0.5);
        EXPECT_FALSE(Shown(c_Popup));
        EXPECT_TRUE(Shown(c_Box));
    }
}

// Asking for the video closes the offer: the box shrinks away and the popup hides. Only the
// offer asked for pays, and a video that never came back pays nothing.
TEST_F(AdOffers, AskingForTheVideoClosesTheOfferAndOnlyThatOfferPays)
{
    Start();
    Press(c_Box);
    const float coins = resources().MoneyValue;
    offers().ShowVideoAd(Type::AdMoney);
    Play(1.0);
    EXPECT_FALSE(Shown(c_Box));
    EXPECT_FALSE(Shown(c_Popup));
    EXPECT_TRUE(offers().OfferIsReady);
    offers().ClaimReward(Type::AdGem);
    offers().ClaimReward(Type::OfflineIncome);
    EXPECT_EQ(resources().MoneyValue, coins);
    EXPECT_EQ(offers().OffersPaid, 0);
    offers().ClaimReward(Type::AdMoney);
    EXPECT_EQ(resources().MoneyValue, coins + 500.0f);
}

} // namespace

// The rewarded videos in the shipped game built headless on a fake clock: the video manager
// on the local ad network, each behaviour of the network set for the run. A video watched
// to its end pays its reward one second of game time after the network says so, and the
// next ad is asked for at once; a video skipped or failed pays nothing but leaves the
// videos working (a new ad comes) and, for the offline income, the offer open; the reward
// goes to what the last show asked for; the offline income doubled, the coin booster given
// one more period.
#include "economy/OfflineIncomeManager.h"
#include "economy/ResourceManager.h"
#include "foundation/TimeSystem.h"
#include "interface/Popup.h"
#include "interface/UIManager.h"
#include "monetization/IAdOfferManager.h"
#include "monetization/VideoAdManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/services/AdBehaviour.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalAdVideo.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UISystem.h"
#include "rewards/Booster.h"
#include "rewards/BoosterManager.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Type = IVideoAdManager::RewardedVideoType;
using namespace std::chrono;

constexpr double c_Frame = 1.0 / 60.0;
constexpr const char* c_OfflinePopup = "UI/Popups/OfflineIncomePopup";
constexpr const char* c_BoosterPopup = "UI/Popups/BoosterInfoPopup";

// An ad offer that pays its 500 coins when its video's reward is claimed, as the offers
// will; it notes when each claim came.
class OfferOfFiveHundred : public IAdOfferManager {
public:
    ResourceManager* resources = nullptr;
    std::vector<std::pair<Type, double>> claims; // type, game time
    void DismissAdOffer() override {}
    void ClaimReward(Type offerType) override
    {
        claims.emplace_back(offerType, Engine::Time::time());
        if (offerType == Type::AdMoney)
            resources->AddMoney(500.0f, false);
    }
};

// The network of the game, but its next show fails as a broken video player would: the
// ad is spent and the failure reported when the test says (as the network would a frame
// later).
class FailingShows : public Engine::IAdNetwork {
public:
    explicit FailingShows(Engine::LocalAdNetwork& network) : m_Network(network) {}
    void Initialize(const std::string& id, bool test, bool placement, Engine::IAdInitializationListener* l) override
    {
        m_Network.Initialize(id, test, placement, l);
    }
    void Load(const std::string& unit, Engine::IAdLoadListener* l) override { m_Network.Load(unit, l); }
    void Show(const std::string& unit, Engine::IAdShowListener* l) override
    {
        m_Unit = unit;
        m_Listener = l;
    }
    void Forget(const void* l) override { m_Network.Forget(l); }
    void Report()
    {
        if (m_Listener != nullptr)
            m_Listener->OnShowFailure(m_Unit, Engine::AdShowError::VideoPlayerError, "the test's player broke");
        m_Listener = nullptr;
    }

private:
    Engine::LocalAdNetwork& m_Network;
    std::string m_Unit;
    Engine::IAdShowListener* m_Listener = nullptr;
};

class Videos : public testing::Test {
public:
    void SetUp() override
    {
        m_Sink = runtime.log().AddSink([this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override { runtime.log().RemoveSink(m_Sink); }

    // The shipped game past the tutorial, at `level`, its ad network behaving as `ads`;
    // `awayMinutes` since the last quit (none: a first start).
    void Start(const char* ads, std::optional<double> awayMinutes = std::nullopt, int level = 5)
    {
        Engine::AdBehaviour::Current() = *Engine::AdBehaviour::Parse(ads, 3);
        content = TestSupport::ShippedContent();
        content.Economy.OfflineIncomeBase = 2.0f;
        content.Economy.OfflineMinMinutes = 10.0f;
        content.Economy.OfflineIdleHours = 2.0f;
        runtime.prefs().SetInt("Level", level);
        if (awayMinutes) {
            const auto then = clock->UtcNow() - duration_cast<microseconds>(duration<double>(*awayMinutes * 60.0));
            runtime.prefs().SetString("CT", TimeSystem::FormatStoredTime(then));
        }
        TestSupport::SeedFinishedTutorial(runtime, content);
        GameScene::Register(content);
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        runtime.Frame(c_Frame);
        offer.resources = &resources();
        videos().m_AdOfferManager = &offer;
    }
    void Frame()
    {
        clock->AdvanceSeconds(c_Frame);
        runtime.Frame(c_Frame);
    }
    void Seconds(double seconds)
    {
        for (double t = 0.0; t < seconds - 1e-9; t += c_Frame)
            Frame();
    }
    // Frames until `done` (at most `limit` seconds); whether it came.
    template <class Done>
    bool Until(Done done, double limit = 10.0)
    {
        for (double t = 0.0; t < limit; t += c_Frame) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    bool AdReady() { return Until([this] { return videos().IsVideoAvailable(); }, 3.0); }
    // The index of the first log line holding `part` from `from` on, or -1.
    int LineWith(const std::string& part, std::size_t from = 0) const
    {
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].find(part) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    }
    bool Heard(const std::string& part) const { return LineWith(part) >= 0; }
    // Frames until the network's report of the show's end is in the log.
    bool UntilTheVideoEnds()
    {
        const std::size_t from = log.size();
        return Until([&] { return LineWith("showCompletionState=", from) >= 0; });
    }

    VideoAdManager& videos() { return TestSupport::Find<VideoAdManager>(runtime, "AdOfferManager"); }
    Engine::LocalAdNetwork& network() { return TestSupport::Find<Engine::LocalAdNetwork>(runtime, "AdNetwork"); }
    ResourceManager& resources() { return TestSupport::Find<ResourceManager>(runtime, "ResourceManager"); }
    OfflineIncomeManager& offline() { return TestSupport::Find<OfflineIncomeManager>(runtime, "OfflineIncomeManager"); }
    Booster& booster() { return *TestSupport::Find<BoosterManager>(runtime, "BoosterManager").Booster.front(); }
    bool Shown(const char* path)
    {
        Engine::GameObject* object = runtime.scene().Find(path);
        return object != nullptr && object->activeInHierarchy();
    }
    Engine::Button& ButtonAt(const std::string& path) { return TestSupport::Find<Engine::Button>(runtime, path.c_str()); }
    // A click as a finger gives it, and a frame.
    void Press(const std::string& path)
    {
        Engine::Button& button = ButtonAt(path);
        ASSERT_TRUE(button.IsInteractable()) << path;
        button.NotifyPointerDown();
        button.NotifyPointerUp();
        button.NotifyClick();
        Frame();
    }

    std::shared_ptr<Engine::FakeWallClock> clock = std::make_shared<Engine::FakeWallClock>();
    Engine::Runtime runtime{[this] {
        Engine::RuntimeOptions options = TestSupport::HeadlessOptions(11);
        options.clock = clock;
        return options;
    }()};
    GameContent content;
    OfferOfFiveHundred offer;
    std::vector<std::string> log;

private:
    int m_Sink = 0;
};

} // namespace

TEST_F(Videos, AnOfferVideoWatchedToItsEndPaysOneSecondAfterTheReportAndTheNextAdIsAskedForAtOnce)
{
    Start("complete");
    EXPECT_EQ(videos().rewardedVideoType, Type::None);
    ASSERT_TRUE(AdReady());
    EXPECT_TRUE(Heard("Ad network initialization complete."));
    EXPECT_TRUE(Heard("Loading Ad: Rewarded_Android"));
    EXPECT_TRUE(Heard("Ad Loaded: Rewarded_Android"));
    const float before = resources().MoneyValue;

    videos().ShowAd(Type::AdMoney);
    EXPECT_EQ(videos().rewardedVideoType, Type::AdMoney);
    EXPECT_FALSE(videos().IsVideoAvailable()); // spent by the show
    EXPECT_TRUE(Shown("AdNetwork/AdVideo"));
    ASSERT_TRUE(UntilTheVideoEnds());
    const int report = LineWith("adUnitId=Rewarded_Android, showCompletionState=COMPLETED");
    ASSERT_GE(report, 0);
    const double reportedAt = Engine::Time::time();
    EXPECT_FALSE(Shown("AdNetwork/AdVideo"));
    // Right after the report: the next ad asked for, nothing paid yet.
    EXPECT_GT(LineWith("Rewarded ad completed.", report), report);
    EXPECT_GT(LineWith("Loading Ad: Rewarded_Android", report), report);
    EXPECT_EQ(resources().MoneyValue, before);

    Seconds(0.95);
    EXPECT_TRUE(offer.claims.empty());
    Seconds(0.1);
    ASSERT_EQ(offer.claims.size(), 1u);
    EXPECT_EQ(offer.claims[0].first, Type::AdMoney);
    EXPECT_NEAR(offer.claims[0].second - reportedAt, 1.0, 1.5 * c_Frame);
    EXPECT_EQ(resources().MoneyValue, before + 500.0f);
    EXPECT_EQ(videos().rewardedVideoType, Type::None); // an offer's reward is claimed once
    EXPECT_TRUE(videos().IsVideoAvailable());           // the next ad is there
}

// What the player sees of a video not watched: nothing paid, the reward asked for kept
// (a skip) or the error line (a failure), and the videos still working afterwards: a new
// ad is asked for, and the next video watched to its end pays.
TEST_F(Videos, AVideoSkippedOrFailedPaysNothingAndTheNextOneWatchedPays)
{
    enum class End { SkipButton, Skips, PlayerFails };
    struct Row {
        const char* what;
        const char* ads;
        End end;
        const char* report; // the log line of its end
    };
    const Row rows[] = {
        {"the player skips it", "watch", End::SkipButton, "adUnitId=Rewarded_Android, showCompletionState=SKIPPED"},
        {"every video is skipped", "skip", End::Skips, "adUnitId=Rewarded_Android, showCompletionState=SKIPPED"},
        {"the video player fails", "complete", End::PlayerFails,
         "Error showing Ad Unit Rewarded_Android: VIDEO_PLAYER_ERROR - the test's player broke"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Start(row.ads);
        ASSERT_TRUE(AdReady());
        FailingShows failing(network());
        if (row.end == End::PlayerFails)
            videos().m_Network = &failing;
        const std::size_t from = log.size();
        videos().ShowAd(Type::AdGem);
        if (row.end == End::SkipButton) {
            Seconds(2.0);
            Press("AdNetwork/AdVideo/SkipButton");
        }
        failing.Report();
        videos().m_Network = &network();
        ASSERT_TRUE(Until([&] { return LineWith(row.report, from) >= 0; }));
        Seconds(1.5);
        EXPECT_TRUE(offer.claims.empty());
        EXPECT_EQ(videos().RewardsGranted, 0);
        EXPECT_EQ(videos().rewardedVideoType, Type::AdGem);
        EXPECT_FALSE(Shown("AdNetwork/AdVideo"));

        // Not left failing until a restart: a new ad comes, and (where videos can end
        // otherwise than skipped) the next one watched to its end pays.
        ASSERT_TRUE(AdReady());
        if (row.end == End::Skips)
            continue;
        videos().ShowAd(Type::AdMoney);
        ASSERT_TRUE(UntilTheVideoEnds());
        Seconds(1.1);
        ASSERT_EQ(offer.claims.size(), 1u);
        EXPECT_EQ(offer.claims[0].first, Type::AdMoney);
        offer.claims.clear();
    }
}

// The pending grant pays what the last show asked for: None grants nothing, and a second
// show within the second (a booster video right after an offer's) pays the booster.
TEST_F(Videos, TheGrantPaysWhatTheLastShowAskedForAndNoneGrantsNothing)
{
    Start("complete");
    ASSERT_TRUE(AdReady());
    videos().ShowAd(Type::AdMoney);
    ASSERT_TRUE(UntilTheVideoEnds());
    videos().rewardedVideoType = Type::None;
    Seconds(1.1);
    EXPECT_TRUE(offer.claims.empty());
    EXPECT_EQ(videos().RewardsGranted, 0);

    // The next ad is loaded half a second after the report; a booster video asked for then
    // replaces the offer's type before its grant comes.
    ASSERT_TRUE(AdReady());
    videos().ShowAd(Type::AdMoney);
    ASSERT_TRUE(UntilTheVideoEnds());
    ASSERT_TRUE(AdReady());
    EXPECT_FALSE(booster().m_IsBoosterActive);
    videos().ShowAd(Type::Booster_BlockYield);
    Seconds(0.6);
    EXPECT_TRUE(offer.claims.empty());
    EXPECT_TRUE(booster().m_IsBoosterActive);
    EXPECT_NEAR(booster().Duration, 1800.0f, 1.0f);
    EXPECT_EQ(videos().rewardedVideoType, Type::Booster_BlockYield); // the booster's leaves it
}

// Thirty minutes away at level 5 with 2 coins a minute per level: 300 offered, 600 with the
// video. The double button comes on as the ad arrives while the popup is up; while the
// video plays it covers the game, whose field and buttons take no press.
TEST_F(Videos, TheDoubleButtonPlaysTheVideoOverTheGameAndPaysTheOfflineIncomeTwice)
{
    Start("complete", 30.0);
    ASSERT_TRUE(Shown(c_OfflinePopup));
    const std::string popup = c_OfflinePopup;
    EXPECT_FALSE(ButtonAt(popup + "/DoubleButton").IsInteractable());
    EXPECT_TRUE(Shown((popup + "/DoubleNote").c_str()));
    ASSERT_TRUE(AdReady());
    Frame();
    EXPECT_TRUE(ButtonAt(popup + "/DoubleButton").IsInteractable());
    EXPECT_FALSE(Shown((popup + "/DoubleNote").c_str()));

    Engine::UISystem& ui = Engine::UISystem::Of(runtime.scene());
    const Engine::Vector2 screen{540.0f, 960.0f};
    const Engine::Vector2 field{270.0f, 300.0f}; // a window point over the field
    const float before = resources().MoneyValue;
    Press(popup + "/DoubleButton");
    EXPECT_EQ(videos().rewardedVideoType, Type::OfflineIncome);
    EXPECT_TRUE(Shown("AdNetwork/AdVideo"));
    Seconds(0.5);
    EXPECT_FALSE(Shown(c_OfflinePopup));
    Engine::GameObject* hit = ui.Raycast(field, screen);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Backdrop");
    UIManager& manager = TestSupport::Find<UIManager>(runtime, "UIManager");
    EXPECT_TRUE(manager.IsUIActive); // the field takes no tap, even beside the video's canvas
    ASSERT_TRUE(UntilTheVideoEnds());
    EXPECT_FALSE(manager.IsUIActive);
    EXPECT_EQ(resources().MoneyValue, before);
    EXPECT_FALSE(offline().IsReady);
    Seconds(1.1);
    EXPECT_EQ(resources().MoneyValue, before + 600.0f);
    EXPECT_TRUE(offline().IsReady);
    EXPECT_FALSE(Shown(c_OfflinePopup));
    hit = ui.Raycast(field, screen);
    EXPECT_TRUE(hit == nullptr || hit->name() != "Backdrop");
}

// The popup hides for the video; a video not watched brings it back on the same offer, so
// its coins can still be taken.
TEST_F(Videos, AnOfflineIncomeVideoNotWatchedOffersTheSameCoinsAgain)
{
    struct Row {
        const char* what;
        const char* ads;
        bool playerSkips;
        bool playerFails;
    };
    const Row rows[] = {
        {"the player skips it", "watch", true, false},
        {"every video is skipped", "skip", false, false},
        {"the video player fails", "complete", false, true},
    };
    const std::string popup = c_OfflinePopup;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Start(row.ads, 30.0);
        ASSERT_TRUE(AdReady());
        Frame();
        FailingShows failing(network());
        if (row.playerFails)
            videos().m_Network = &failing;
        const float before = resources().MoneyValue;
        Press(popup + "/DoubleButton");
        Seconds(0.5);
        ASSERT_FALSE(Shown(c_OfflinePopup));
        if (row.playerSkips)
            Press("AdNetwork/AdVideo/SkipButton");
        failing.Report();
        videos().m_Network = &network();
        ASSERT_TRUE(Until([&] { return Shown(c_OfflinePopup); }, 3.0));
        EXPECT_EQ(TestSupport::Find<Engine::TextLabel>(runtime, (popup + "/Income/Amount").c_str()).text(), "300");
        Seconds(1.5);
        EXPECT_EQ(resources().MoneyValue, before);
        Press(popup + "/TakeButton");
        Seconds(0.2);
        EXPECT_EQ(resources().MoneyValue, before + 300.0f);
        EXPECT_TRUE(offline().IsReady);
        // Reset for the next row.
        runtime.prefs().DeleteKey("MB");
    }
}

// The booster popup's video button: off with its note until an ad is there, then one more
// period of the coin booster for a video watched to its end.
TEST_F(Videos, TheBoosterPopupsVideoButtonGivesOneMorePeriod)
{
    Start("complete");
    TestSupport::Find<UIManager>(runtime, "UIManager").ShowPopup(static_cast<int>(Popup::PopupType::Booster_Info));
    Frame();
    const std::string popup = c_BoosterPopup;
    ASSERT_TRUE(Shown(c_BoosterPopup));
    EXPECT_EQ(TestSupport::Find<Engine::TextLabel>(runtime, (popup + "/VideoButton/Text").c_str()).text(),
              "Watch a video: +30 min");
    EXPECT_FALSE(ButtonAt(popup + "/VideoButton").IsInteractable());
    EXPECT_TRUE(Shown((popup + "/VideoNote").c_str()));
    ASSERT_TRUE(AdReady());
    Frame();
    EXPECT_FALSE(Shown((popup + "/VideoNote").c_str()));
    EXPECT_FALSE(booster().m_IsBoosterActive);

    Press(popup + "/VideoButton");
    EXPECT_EQ(videos().rewardedVideoType, Type::Booster_BlockYield);
    ASSERT_TRUE(UntilTheVideoEnds());
    Seconds(1.1);
    EXPECT_TRUE(booster().m_IsBoosterActive);
    EXPECT_NEAR(booster().Duration, 1800.0f, 1.0f);
    EXPECT_FLOAT_EQ(runtime.prefs().GetFloat("BD0", 0.0f), 1800.0f);
}

// A network that never fills: every failure is logged and the ad asked for again after a
// pause that doubles (5 s, then 10 s, ...), and the double button stays off with its note.
TEST_F(Videos, ANetworkThatNeverLoadsIsAskedAgainAfterGrowingPausesAndTheDoubleButtonStaysOff)
{
    Start("fail-load", 30.0);
    auto loads = [this] {
        int n = 0;
        for (const std::string& line : log)
            n += line == "Loading Ad: Rewarded_Android" ? 1 : 0;
        return n;
    };
    Seconds(1.0);
    EXPECT_TRUE(Heard("Error loading Ad Unit Rewarded_Android: NO_FILL - "));
    EXPECT_EQ(loads(), 1);
    Seconds(5.0);
    EXPECT_EQ(loads(), 2);
    Seconds(5.0);
    EXPECT_EQ(loads(), 2);
    Seconds(5.5);
    EXPECT_EQ(loads(), 3);
    const std::string popup = c_OfflinePopup;
    EXPECT_FALSE(ButtonAt(popup + "/DoubleButton").IsInteractable());
    EXPECT_EQ(TestSupport::Find<Engine::TextLabel>(runtime, (popup + "/DoubleNote").c_str()).text(),
              VideoAdManager::c_NotAvailable);
    EXPECT_TRUE(Shown((popup + "/DoubleNote").c_str()));
}

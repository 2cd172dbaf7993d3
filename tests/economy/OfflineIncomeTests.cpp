// Coins for the time away, in the shipped game built headless on a fake wall clock, its
// store prepared as an earlier session left it. Players move the clock: whatever "CT" holds
// (nothing, text that is not a time, an instant ahead of the clock or from long ago), the
// offer is never negative nor more than the cap pays, and the popup opens only when the
// absence reaches the minimum with the tutorial completed and no offer already open. An
// offer pays once, however the take button is pressed, whatever happens to the clock while
// it is up, and a crash after taking it does not bring it back.
#include "economy/OfflineIncomeManager.h"
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "foundation/ModifierManager.h"
#include "foundation/TimeSystem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "scene/GameScene.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace std::chrono;

constexpr const char* c_Popup = "UI/Popups/OfflineIncomePopup";
constexpr double c_Frame = 1.0 / 60.0;
constexpr double c_Minute = 60.0;
constexpr double c_Hour = 3600.0;
constexpr double c_Year = 365.0 * 24.0 * c_Hour;

// The authored values an offer is computed from in these tests.
struct Tuning {
    float base = 2.0f;
    float minMinutes = 10.0f;
    float idleHours = 2.0f;
};

class OfflineIncome : public testing::Test {
public:
    void SetUp() override
    {
        m_LogSink = runtime.log().AddSink([this](Engine::LogLevel, std::string_view line) {
            if (line.find("Offline Income = ") != std::string_view::npos)
                offerLines.emplace_back(line);
        });
    }
    void TearDown() override { runtime.log().RemoveSink(m_LogSink); }

    // The shipped game with `tuning`, the stored level `level`, past the tutorial unless
    // `inTutorial`, after its first frame.
    void Start(Tuning tuning = {}, int level = 5, bool inTutorial = false)
    {
        content = TestSupport::ShippedContent();
        content.Economy.OfflineIncomeBase = tuning.base;
        content.Economy.OfflineMinMinutes = tuning.minMinutes;
        content.Economy.OfflineIdleHours = tuning.idleHours;
        runtime.prefs().SetInt("Level", level);
        if (!inTutorial)
            TestSupport::SeedFinishedTutorial(runtime, content);
        Reload();
    }
    // The scene built again on the store as it is: a new start of the game.
    void Reload()
    {
        GameScene::Register(content);
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        runtime.Frame(c_Frame);
    }
    // A new install: the game gone and its store empty, for the next row of a table.
    void Wipe()
    {
        runtime.RegisterScene("Nothing", [](Engine::Scene&) {});
        ASSERT_TRUE(runtime.LoadScene("Nothing"));
        runtime.prefs().DeleteAll();
        offerLines.clear();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Frame(c_Frame);
    }

    // "CT" as the game writes it, `secondsAgo` before now (negative: ahead of the clock).
    void Stamp(double secondsAgo)
    {
        const auto then = clock->UtcNow() - duration_cast<microseconds>(duration<double>(secondsAgo));
        runtime.prefs().SetString("CT", TimeSystem::FormatStoredTime(then));
    }
    // The game sent to the background for `seconds` (the clock moving meanwhile) and back.
    void AwayInTheBackground(double seconds)
    {
        runtime.SetFocus(false);
        clock->AdvanceSeconds(seconds);
        runtime.SetFocus(true);
        runtime.Frame(c_Frame);
    }

    OfflineIncomeManager& manager() { return TestSupport::Find<OfflineIncomeManager>(runtime, "OfflineIncomeManager"); }
    ResourceManager& resources() { return TestSupport::Find<ResourceManager>(runtime, "ResourceManager"); }
    bool PopupShown()
    {
        Engine::GameObject* popup = runtime.scene().Find(c_Popup);
        EXPECT_NE(popup, nullptr);
        return popup != nullptr && popup->activeInHierarchy();
    }
    std::string Text(const std::string& part)
    {
        return TestSupport::Find<Engine::TextLabel>(runtime, (std::string(c_Popup) + "/" + part).c_str()).text();
    }
    Engine::Button& Button(const std::string& part)
    {
        return TestSupport::Find<Engine::Button>(runtime, (std::string(c_Popup) + "/" + part).c_str());
    }
    // A click on the take button, as a finger gives it, and a frame.
    void Take()
    {
        Engine::Button& take = Button("TakeButton");
        ASSERT_TRUE(take.IsInteractable());
        take.NotifyPointerDown();
        take.NotifyPointerUp();
        take.NotifyClick();
        runtime.Frame(c_Frame);
    }

    std::shared_ptr<Engine::FakeWallClock> clock = std::make_shared<Engine::FakeWallClock>();
    Engine::Runtime runtime{[this] {
        Engine::RuntimeOptions options = TestSupport::HeadlessOptions(15);
        options.clock = clock;
        return options;
    }()};
    GameContent content;
    std::vector<std::string> offerLines;

private:
    int m_LogSink = 0;
};

// Base 2 coins a minute per level, level 5, from 10 minutes away on, counted up to 2 hours.
TEST_F(OfflineIncome, WhateverTheClockAndTheStampSayTheOfferIsDueOnlyAfterTheMinimumAndNeverBeyondTheCap)
{
    struct Case {
        const char* what;
        std::function<void(OfflineIncome&)> prepare;
        bool offered;
        float coins; // what the popup shows and the take button pays (no coin bonus here)
        const char* away = "";
    };
    const auto ago = [](double seconds) { return [seconds](OfflineIncome& g) { g.Stamp(seconds); }; };
    const auto text = [](const char* stored) { return [stored](OfflineIncome& g) { g.runtime.prefs().SetString("CT", stored); }; };
    const Case cases[] = {
        {"away 0 s", ago(0.0), false, 0.0f},
        {"just under the minimum", ago(10.0 * c_Minute - 1.0), false, 0.0f},
        {"at the minimum", ago(10.0 * c_Minute), true, 100.0f, "You were away for 10min"},
        {"half an hour", ago(30.0 * c_Minute), true, 300.0f, "You were away for 30min"},
        {"5 hours: the cap's 2 hours count", ago(5.0 * c_Hour), true, 1200.0f, "You were away for 5h 00min"},
        {"a year (the clock moved on)", ago(c_Year), true, 1200.0f, "You were away for 365d 0h"},
        {"the stamp at the first instant the store can hold", text("4611686018427387904"), true, 1200.0f},
        {"the clock set back by 5 minutes", ago(-5.0 * c_Minute), false, 0.0f},
        {"the clock set back by a year", ago(-c_Year), false, 0.0f},
        {"no stamp saved", [](OfflineIncome&) {}, false, 0.0f},
        {"a stamp that is not a number", text("yesterday"), false, 0.0f},
        {"an empty stamp", text(""), false, 0.0f},
        {"a stamp far in the future (9999)", text("7767064994427387903"), false, 0.0f},
        {"a negative stamp", text("-5"), false, 0.0f},
        {"a stamp beyond 64 bits", text("99999999999999999999999"), false, 0.0f},
        {"a stamp of the wrong type", [](OfflineIncome& g) { g.runtime.prefs().SetFloat("CT", 1.0f); }, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wipe();
        c.prepare(*this);
        Start();
        EXPECT_EQ(PopupShown(), c.offered);
        EXPECT_EQ(manager().IsReady, !c.offered);
        EXPECT_GE(manager().CalculateOfflineIncome(), 0.0f);
        EXPECT_LE(manager().CalculateOfflineIncome(), 1200.0f);
        EXPECT_EQ(offerLines.size(), c.offered ? 1u : 0u);
        if (!c.offered)
            continue;
        EXPECT_EQ(Text("Income/Amount"), TestSupport::Find<UIManager>(runtime, "UIManager").formatter().GeneralAmount(c.coins));
        if (*c.away != '\0') {
            EXPECT_EQ(Text("Away"), c.away);
        }
        EXPECT_EQ(offerLines.at(0), "Offline Income = " + std::to_string(static_cast<int>(c.coins)));
        const float before = resources().MoneyValue;
        Take();
        EXPECT_EQ(resources().MoneyValue - before, c.coins);
        Frames(12);
        EXPECT_FALSE(PopupShown());
        EXPECT_TRUE(manager().IsReady);
    }
}

TEST_F(OfflineIncome, TheAmountIsBaseTimesMinutesTimesLevelRoundedHalfToEvenAndTheCapFollowsItsBonuses)
{
    struct Case {
        const char* what;
        Tuning tuning;
        int level;
        double away;
        float coins;
    };
    const Case cases[] = {
        {"base 2, level 5, 30 minutes", {2.0f, 10.0f, 2.0f}, 5, 30.0 * c_Minute, 300.0f},
        {"2.5 is paid as 2", {0.5f, 5.0f, 2.0f}, 1, 5.0 * c_Minute, 2.0f},
        {"3.5 is paid as 4", {0.5f, 5.0f, 2.0f}, 1, 7.0 * c_Minute, 4.0f},
        {"5 hours with a cap of 2: 120 minutes", {1.0f, 10.0f, 2.0f}, 1, 5.0 * c_Hour, 120.0f},
        {"a second's part of a minute counts", {60.0f, 10.0f, 2.0f}, 1, 10.0 * c_Minute + 30.0, 630.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wipe();
        Stamp(c.away);
        Start(c.tuning, c.level);
        ASSERT_TRUE(PopupShown());
        EXPECT_EQ(manager().CalculateOfflineIncome(), c.coins);
        const float before = resources().MoneyValue;
        Take();
        EXPECT_EQ(resources().MoneyValue - before, c.coins);
    }

    // A bonus of an hour on the idle hours raises the cap to 180 minutes.
    Wipe();
    Start({1.0f, 10.0f, 2.0f}, 1);
    ASSERT_FALSE(PopupShown());
    StatEffect hour;
    hour.Stat = StatEffect::e_StatType::IdleIncomeHours;
    hour.Calculation = StatEffect::e_Cal::Add;
    hour.Value = 1.0f;
    ModifierManager::AddEffect(hour);
    EXPECT_EQ(manager().CapMinutes(), 180.0f);
    Stamp(5.0 * c_Hour);
    runtime.SetFocus(true); // back from wherever the stamp says
    runtime.Frame(c_Frame);
    ModifierManager::RemoveEffect(hour);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(manager().m_MinutesSinceLastLogin, 180.0f);
    EXPECT_EQ(Text("Counted"), "Your balls worked for the first 3h 00min");
    EXPECT_EQ(Text("Income/Amount"), "180");
}

// Half an hour away: 300 coins offered. The double button waits for the videos.
TEST_F(OfflineIncome, AnOfferPaysOnceHoweverItIsPressedAndWhateverTheClockDoesWhileItIsUp)
{
    Stamp(30.0 * c_Minute);
    Start();
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Text("Title"), "Welcome back!");
    EXPECT_FALSE(Button("DoubleButton").IsInteractable());
    EXPECT_EQ(Text("DoubleNote"), "Videos are not available yet");
    manager().ShowVideoAd(); // asks for a video that is not there: nothing is paid
    EXPECT_TRUE(PopupShown());
    EXPECT_FALSE(manager().IsReady);

    // A glance away (10 s), and a clock set back by a day while away: still one popup, and
    // the offer stands at its 300.
    AwayInTheBackground(10.0);
    AwayInTheBackground(-24.0 * c_Hour);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(offerLines.size(), 1u);
    EXPECT_EQ(Text("Income/Amount"), "300");

    // Away longer while it is up: the longer absence counts, still in one popup.
    clock->AdvanceSeconds(24.0 * c_Hour); // the clock put right again
    AwayInTheBackground(45.0 * c_Minute);
    EXPECT_EQ(offerLines.size(), 1u);
    EXPECT_EQ(Text("Income/Amount"), "450");
    EXPECT_EQ(Text("Away"), "You were away for 45min");

    // Two clicks before it has shrunk away pay once.
    const float before = resources().MoneyValue;
    Take();
    Button("TakeButton").NotifyClick();
    EXPECT_EQ(resources().MoneyValue - before, 450.0f);
    manager().ClaimOfflineIncome(true); // a late video reward with nothing open
    EXPECT_EQ(resources().MoneyValue - before, 450.0f);

    // Killed right after (no quit, no focus lost) and started again: nothing more to take.
    runtime.prefs().Flush();
    Reload();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(offerLines.size(), 1u);
}

TEST_F(OfflineIncome, NoOfferDuringTheTutorialNorRightAfterAPrestige)
{
    Stamp(3.0 * c_Hour);
    Start({}, 5, true);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(manager().IsReady);
    AwayInTheBackground(3.0 * c_Hour);
    EXPECT_FALSE(PopupShown());

    // Past the tutorial, three hours played since the last stamp, then a prestige: the
    // reloaded game counts from the prestige.
    Wipe();
    Stamp(0.0);
    Start();
    ASSERT_FALSE(PopupShown());
    clock->AdvanceSeconds(3.0 * c_Hour);
    auto& players = TestSupport::Find<PlayerManager>(runtime, "PlayerManager");
    players.DebugAddGoldStorage(1.0f);
    players.ResetProgress();
    for (int i = 0; i < 90; ++i)
        runtime.Frame(c_Frame);
    ASSERT_FALSE(TestSupport::Find<PlayerManager>(runtime, "PlayerManager").IsProgressBeingReset);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(offerLines.empty());
}

} // namespace

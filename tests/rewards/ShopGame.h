#pragma once
// The game as it ships, started again and again on one store and one clock that the test
// moves between the starts, as a player's device does between two sessions; and what the
// shop screen (the daily reward box and the piggy bank's panel) shows, read and pressed as
// a player would.
#include "content/GameContent.h"
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "rewards/DailyRewardManager.h"
#include "rewards/PiggyBank.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace ShopTest {

inline constexpr const char* c_Box = "UI/Screens/ShopScreen/Content/DailyReward/";
inline constexpr const char* c_Bank = "UI/Screens/ShopScreen/Content/PiggyBank/";
inline constexpr int c_ShopScreen = 3;

// 2026-03-01 00:00:00 UTC plus `seconds`.
inline Engine::WallClock::TimePoint March1st(double seconds)
{
    using namespace std::chrono;
    const sys_days day = year{2026} / March / 1;
    return time_point_cast<microseconds>(day) + microseconds(static_cast<long long>(seconds * 1e6));
}

struct ShopGame {
    std::shared_ptr<Engine::FakeWallClock> clock = std::make_shared<Engine::FakeWallClock>(March1st(12 * 3600.0));
    Engine::Runtime runtime{Options()};
    GameContent content = TestSupport::ShippedContent();

    Engine::RuntimeOptions Options()
    {
        Engine::RuntimeOptions o = TestSupport::HeadlessOptions(3);
        o.clock = clock;
        return o;
    }
    // The first start of the game on this store, at `when`.
    void StartAt(Engine::WallClock::TimePoint when)
    {
        clock->Set(when);
        Start();
    }
    // The first start of the game on this store, at the clock's time.
    void Start()
    {
        runtime.prefs().SetInt("T", 100); // past the tutorial: every screen button open
        GameScene::Register(content);
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        Frames(2);
    }
    // The game closed and started again at `when` (a reload reads the day as a start does).
    void StartAgainAt(Engine::WallClock::TimePoint when)
    {
        clock->Set(when);
        runtime.RequestSceneLoad(GameScene::Name);
        Frames(2);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Frame(1.0 / 60.0);
    }
    Engine::GameObject& Object(const std::string& path)
    {
        Engine::GameObject* found = runtime.scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    bool Shown(const std::string& path)
    {
        Engine::GameObject* found = runtime.scene().Find(path);
        return found != nullptr && found->activeInHierarchy();
    }
    std::string Text(const std::string& path) { return Object(path).GetComponent<Engine::TextLabel>()->text(); }
    Engine::Button& ClaimButton() { return *Object(std::string(c_Box) + "ClaimButton").GetComponent<Engine::Button>(); }
    bool Claimable() { return ClaimButton().interactable(); }
    float StampScale() { return Object(std::string(c_Box) + "Claimed").transform().localScale().x; }
    // The shop screen, opened from the bottom bar as a player opens it (which clears its
    // badge).
    void OpenShop()
    {
        if (Interface().IsScreenShowing(c_ShopScreen))
            return;
        Press("UI/BottomBar/ScreenButton3");
        Frames(12);
    }
    void Press(const std::string& path)
    {
        Engine::Button& button = *Object(path).GetComponent<Engine::Button>();
        ASSERT_TRUE(button.IsInteractable()) << path;
        button.NotifyPointerDown();
        button.NotifyPointerUp();
        button.NotifyClick();
    }
    // The claim as a player's press makes it, on the open shop screen.
    void PressClaim()
    {
        OpenShop();
        Engine::Button& button = ClaimButton();
        ASSERT_TRUE(button.IsInteractable());
        button.NotifyPointerDown();
        button.NotifyPointerUp();
        button.NotifyClick();
        Frames(1);
    }
    DailyRewardManager& Reward() { return TestSupport::Find<DailyRewardManager>(runtime, "DailyRewardManager"); }
    PiggyBank& Bank() { return TestSupport::Find<PiggyBank>(runtime, "PiggyBank"); }
    ResourceManager& Resources() { return TestSupport::Find<ResourceManager>(runtime, "ResourceManager"); }
    UIManager& Interface() { return TestSupport::Find<UIManager>(runtime, "UIManager"); }
    int ShopBadge() { return Interface().ButtonNotifications[c_ShopScreen]; }
    float Gems() { return Resources().GemValue; }
    int SavedInt(const std::string& key, int missing = -1)
    {
        return runtime.prefs().HasKey(key) ? runtime.prefs().GetInt(key) : missing;
    }
};

} // namespace ShopTest

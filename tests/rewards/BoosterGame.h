#pragma once
// Shared by the booster tests: the shipped game (its one booster, Coin Rush: 30 minutes of
// coins worth 50% more) on a store in a folder of its own, so the game can be closed
// (quit, focus lost, or killed) and started again on the same store, with a wall clock
// that moves along with the frames played and can be moved by hand while the game is
// closed.
#include "foundation/ModifierManager.h"
#include "foundation/TimeSystem.h"
#include "platform/PrefStore.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "rewards/Booster.h"
#include "rewards/BoosterManager.h"
#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace BoosterTest {

inline constexpr const char* c_Widget = "UI/FieldControls/Booster0";
inline constexpr const char* c_Popup = "UI/Popups/BoosterInfoPopup";
inline constexpr const char* c_Key = "BD0";
inline constexpr float c_Period = 1800.0f; // one activation of Coin Rush
inline constexpr double c_Frame = 0.25;    // long frames: hours of play stay quick

// 2026-03-10 (day 69) at the given UTC time.
inline Engine::WallClock::TimePoint Utc(int hour, int minute, int second = 0)
{
    using namespace std::chrono;
    return time_point_cast<microseconds>(sys_days{year{2026} / March / 10} + hours{hour} + minutes{minute} +
                                         seconds{second});
}

class BoosterGame : public ::testing::Test {
public:
    BoosterGame()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sf-booster-XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    ~BoosterGame() override
    {
        runtime.reset();
        Engine::Time::SetTimeScale(1.0f);
        std::filesystem::remove_all(folder);
    }

    // The game's store opened without a scene, to prepare it as an earlier run left it.
    Engine::PrefStore& Store()
    {
        if (runtime == nullptr)
            Open();
        return runtime->prefs();
    }
    // Starts the game on the store as it is, through its first frame. After a close the
    // scene is built again on the same runtime: a start of the game on the same store, but
    // without painting every picture again.
    void Start()
    {
        if (runtime == nullptr)
            Open();
        ASSERT_TRUE(TestSupport::StartShippedGame(*runtime));
    }
    // Plays `seconds` of real time: frames of a quarter second, the wall clock along.
    void Play(double seconds)
    {
        for (double t = 0.0; t < seconds - 1e-9; t += c_Frame) {
            clock->AdvanceSeconds(c_Frame);
            runtime->Frame(c_Frame);
        }
    }
    // Closes the game as a player does: the window closed, the quit hooks run and the store
    // is written.
    void Quit()
    {
        runtime->scene().BroadcastQuit();
        runtime->prefs().Flush();
    }
    // The game ends without a word: a crash, power lost, the process killed (what the last
    // frame wrote is on disk).
    void Kill() { runtime->prefs().Flush(); }
    // A new install: the game gone and its store empty, for the next row of a table.
    void Wipe()
    {
        if (runtime == nullptr)
            return;
        runtime->RegisterScene("Nothing", [](Engine::Scene&) {});
        ASSERT_TRUE(runtime->LoadScene("Nothing"));
        runtime->prefs().DeleteAll();
    }
    // The whole program ends (the next Start runs a new one on the same folder).
    void End()
    {
        runtime->Quit();
        runtime.reset();
    }
    // The game stands closed while the clock moves by `seconds` (either way).
    void Away(double seconds) { clock->AdvanceSeconds(seconds); }

    // A saved time stamp `secondsAgo` before now (negative: ahead of the clock).
    void SaveStamp(double secondsAgo)
    {
        const auto then = clock->UtcNow() - std::chrono::duration_cast<std::chrono::microseconds>(
                                                std::chrono::duration<double>(secondsAgo));
        Store().SetString("CT", TimeSystem::FormatStoredTime(then));
    }

    BoosterManager& Manager() { return TestSupport::Find<BoosterManager>(*runtime, "BoosterManager"); }
    Booster& Coins() { return *Manager().Booster.at(0); }
    // One more period, as the tutorial's completion and the booster video grant.
    void Activate() { Manager().ActivateBooster(BoosterData::BoosterType::CoinIncome); }

    bool Shown(const std::string& path)
    {
        Engine::GameObject* found = runtime->scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr && found->activeInHierarchy();
    }
    std::string Text(const std::string& path) { return TestSupport::Find<Engine::TextLabel>(*runtime, path.c_str()).text(); }
    void Press(const std::string& path)
    {
        auto& button = TestSupport::Find<Engine::Button>(*runtime, path.c_str());
        ASSERT_TRUE(button.IsInteractable()) << path;
        button.NotifyPointerDown();
        button.NotifyPointerUp();
        button.NotifyClick();
        runtime->Frame(1.0 / 60.0);
    }
    // The saved seconds of the booster, or nothing when none are saved.
    std::optional<float> Saved()
    {
        const auto value = Store().Get(c_Key);
        if (!value)
            return std::nullopt;
        return std::get<float>(*value);
    }
    // Coin income with the boosters' and everything else's bonuses.
    float CoinYield() { return ModifierManager::PublishedStat(StatEffect::e_StatType::CoinYield)->CalculatedValue; }

    std::shared_ptr<Engine::FakeWallClock> clock = std::make_shared<Engine::FakeWallClock>(Utc(12, 0));
    std::unique_ptr<Engine::Runtime> runtime;
    std::filesystem::path folder;

private:
    void Open()
    {
        Engine::RuntimeOptions options = TestSupport::HeadlessOptions(5);
        options.clock = clock;
        options.dataDir = folder.string();
        runtime = std::make_unique<Engine::Runtime>(options);
        std::string error;
        ASSERT_TRUE(runtime->Open(&error)) << error;
    }
};

} // namespace BoosterTest

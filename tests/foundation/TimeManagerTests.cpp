// The clock keeper in a running scene: the day change seen at wake, "CT" saved when focus
// is lost and at quit, and the developer speed switches.
#include "FoundationFixture.h"
#include "foundation/TimeManager.h"
#include "foundation/TimeSystem.h"
#include "platform/Application.h"
#include "platform/DevCommands.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <functional>

using FoundationTest::SceneRun;
using FoundationTest::Utc;
using Engine::PlayerPrefs;

namespace {
void BuildClock(Engine::Scene& scene) { scene.CreateObject("TimeManager").AddComponent<TimeManager>(); }
} // namespace

TEST(TimeManager, KnowsAtWakeWhetherThisIsTheFirstSceneOfTheUtcDay)
{
    SceneRun run(BuildClock, Utc(2026, 3, 10, 23, 59));
    // Set before the first frame: the managers read it in their start phase.
    EXPECT_TRUE(run.Get<TimeManager>("TimeManager").IsNewDay);

    run.clock->AdvanceSeconds(30); // a prestige reloads the scene the same day
    run.Reload();
    EXPECT_FALSE(run.Get<TimeManager>("TimeManager").IsNewDay);
    EXPECT_EQ(PlayerPrefs::GetInt("DY"), 69);

    run.clock->Set(Utc(2026, 3, 11, 0, 1));
    run.Reload();
    EXPECT_TRUE(run.Get<TimeManager>("TimeManager").IsNewDay);
    run.Frames(10);
    EXPECT_TRUE(run.Get<TimeManager>("TimeManager").IsNewDay); // kept for the whole scene
}

TEST(TimeManager, SavesTheTimeWhenFocusIsLostAndAtQuitOnly)
{
    struct Case {
        const char* what;
        std::function<void(Engine::Runtime&)> act;
        bool saves;
    };
    const Case cases[] = {
        {"focus lost", [](Engine::Runtime& r) { r.SetFocus(false); }, true},
        {"quit", [](Engine::Runtime& r) { r.Quit(); }, true},
        {"focus gained", [](Engine::Runtime& r) { r.SetFocus(true); }, false},
        {"frames only", [](Engine::Runtime& r) { r.Frame(0.25); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneRun run(BuildClock);
        run.Frames(2);
        run.clock->AdvanceSeconds(3600);
        c.act(run.runtime);
        if (c.saves)
            EXPECT_EQ(PlayerPrefs::GetString("CT"), TimeSystem::FormatStoredTime(run.clock->UtcNow()));
        else
            EXPECT_FALSE(PlayerPrefs::HasKey("CT"));
    }
}

TEST(TimeManager, OffersTheSpeedSwitchesAsDeveloperOperationsWhileItsSceneLives)
{
    {
        SceneRun run(BuildClock);
        if (!Engine::Application::isDevelopmentBuild()) {
            EXPECT_FALSE(Engine::DevCommands::Has("DoubleTime"));
            return;
        }
        ASSERT_TRUE(Engine::DevCommands::Call("DoubleTime", {}).ok);
        EXPECT_EQ(Engine::Time::timeScale(), 5.0f);
        ASSERT_TRUE(Engine::DevCommands::Call("NormalTime", {}).ok);
        EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
        run.Get<TimeManager>("TimeManager").DoubleTime();
        EXPECT_EQ(Engine::Time::timeScale(), 5.0f);
    }
    EXPECT_FALSE(Engine::DevCommands::Has("DoubleTime"));
    EXPECT_FALSE(Engine::DevCommands::Has("NormalTime"));
}

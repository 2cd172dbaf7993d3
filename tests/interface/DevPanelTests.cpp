// The developer panel in the shipped game (development builds), hidden until shown: its
// spawn button and the "SpawnBalls" operation (which answers while the panel is hidden)
// summon free balls through the roster, which saves them like bought
// ones, so they come back after a reload; a count above the stated bound is refused.
#include "interface/DevPanel.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Application.h"
#include "platform/DevCommands.h"
#include "platform/ui/Button.h"
#include "roster/BallManager.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <variant>

using namespace Engine;
using Vantor::Gameplay::Balls::BallManager;

namespace {
std::optional<int> SavedInt(Runtime& runtime, const std::string& key)
{
    const auto value = runtime.prefs().Get(key);
    if (!value || !std::holds_alternative<std::int32_t>(*value))
        return std::nullopt;
    return std::get<std::int32_t>(*value);
}
} // namespace

TEST(DevPanel, SpawnedBallsAreSavedAndComeBackAfterAReload)
{
    if (!Application::isDevelopmentBuild())
        GTEST_SKIP() << "the developer panel comes with development builds only";
    Runtime runtime(TestSupport::HeadlessOptions(6));
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    auto roster = [&runtime] { return runtime.scene().Find("BallManager")->GetComponent<BallManager>(); };
    GameObject* panelObject = runtime.scene().Find("UI/Overlay/DevPanel");
    auto* panel = panelObject->GetComponent<DevPanel>();

    // Hidden at start, its operations answer all the same; shown, its button spawns.
    EXPECT_FALSE(panelObject->activeSelf());
    ASSERT_TRUE(DevCommands::Call("SpawnBalls", {"7"}).ok);
    runtime.scene().Find("UIManager")->GetComponent<UIManager>()->ShowDebug();
    runtime.Frame(1.0 / 60.0);
    ASSERT_TRUE(panelObject->activeInHierarchy());
    panel->SpawnBallButton->NotifyClick();
    const int spawned = panel->SpawnCount + 7;
    EXPECT_EQ(roster()->BallCount(), spawned);
    EXPECT_EQ(SavedInt(runtime, "B0SPWN"), spawned);
    EXPECT_EQ(SavedInt(runtime, "BC"), spawned);
    EXPECT_EQ(runtime.prefs().GetFloat("MB"), 0.0f) << "free: no coins were spent";

    // Above the bound: refused with the bound named, and nothing is made.
    for (const std::string count : {"10001", "2147483647", "99999999999999999999"}) {
        const DevCommandResult refused = DevCommands::Call("SpawnBalls", {count});
        EXPECT_FALSE(refused.ok) << count;
        EXPECT_NE(refused.text.find("from 0 to 10000"), std::string::npos) << refused.text;
    }
    EXPECT_EQ(roster()->BallCount(), spawned);

    runtime.RequestSceneLoad(GameScene::Name);
    for (int i = 0; i < 40; ++i)
        runtime.Frame(0.02); // the saved balls come half a second after the start
    EXPECT_EQ(roster()->SpawnLevel[0], spawned);
    EXPECT_EQ(roster()->BallCount(), spawned);
}

// The scene "Game" checks every reference its managers need once, when it has been built: a
// reference left out refuses the scene with a message that names the manager and the
// field, and nothing of the scene runs.
#include "support/GameSceneSupport.h"

#include "economy/ResourceManager.h"
#include "playfield/BlockManager.h"
#include "playfield/LevelLayout.h"
#include "playfield/LevelManager.h"
#include "playfield/TouchDamage.h"
#include "rewards/PiggyBank.h"
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using Vantor::Gameplay::Balls::BallManager;
using Vantor::Gameplay::Balls::BlockManager;
using Vantor::Gameplay::Balls::LevelLayout;

namespace {

template <class T>
T& Manager(Scene& scene, const char* path)
{
    GameObject* object = scene.Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<T>();
}

struct LeftOut {
    const char* named; // as the message names it
    std::function<void(Scene&)> leaveOut;
};

} // namespace

TEST(SceneWiring, AReferenceLeftOutRefusesTheSceneNamingTheManagerAndTheField)
{
    const std::vector<LeftOut> cases = {
        {"BallManager.m_UIManager", [](Scene& s) { Manager<BallManager>(s, "BallManager").m_UIManager = nullptr; }},
        {"ResourceManager.m_Tutorial", [](Scene& s) { Manager<ResourceManager>(s, "ResourceManager").m_Tutorial = nullptr; }},
        {"LevelManager.m_PiggyBank", [](Scene& s) { Manager<LevelManager>(s, "LevelManager").m_PiggyBank = nullptr; }},
        {"BlockManager.m_LevelManager",
         [](Scene& s) { Manager<BlockManager>(s, "PlayField/BlockManager").m_LevelManager = nullptr; }},
        {"LevelLayout.m_UIManager",
         [](Scene& s) {
             Transform* first = s.Find("PlayField/Layouts")->transform().children().front();
             first->gameObject().GetComponent<LevelLayout>()->m_UIManager = nullptr;
         }},
        {"PiggyBank.m_ResourceManager", [](Scene& s) { Manager<PiggyBank>(s, "PiggyBank").m_ResourceManager = nullptr; }},
        {"TouchDamage.m_AudioSource", [](Scene& s) { Manager<TouchDamage>(s, "TouchDamage").m_AudioSource = nullptr; }},
        {"AnalyticsManager.m_LevelManager",
         [](Scene& s) { Manager<AnalyticsManager>(s, "AnalyticsManager").m_LevelManager = nullptr; }},
    };
    for (const LeftOut& c : cases) {
        SCOPED_TRACE(c.named);
        Runtime runtime(TestSupport::HeadlessOptions(1));
        runtime.log().SetEchoErrors(false);
        std::vector<std::string> errors;
        runtime.log().AddSink([&errors](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                errors.emplace_back(line);
        });
        GameScene::Register(TestSupport::ShippedContent(), c.leaveOut);
        EXPECT_FALSE(runtime.LoadScene(GameScene::Name));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().find(c.named), std::string::npos) << errors.front();
        EXPECT_NE(errors.front().find("not wired"), std::string::npos) << errors.front();
        // Nothing of the refused scene runs.
        runtime.Frame(1.0 / 60.0);
        EXPECT_TRUE(runtime.sceneName().empty());
    }
}

TEST(SceneWiring, TheShippedSceneIsFullyWired)
{
    Runtime runtime(TestSupport::HeadlessOptions(1));
    std::vector<std::string> errors;
    runtime.log().AddSink([&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    EXPECT_TRUE(TestSupport::StartShippedGame(runtime));
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

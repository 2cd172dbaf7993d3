// The scene "Game" checks every reference its managers need once, when it has been built: a
// reference left out refuses the scene with a message that names the manager and the
// field, and nothing of the scene runs. What is wired as it is spawned (a block, a ball, a
// floating-text template) is checked as it is spawned.
#include "support/GameSceneSupport.h"

#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "foundation/Wiring.h"
#include "interface/AudioManager.h"
#include "interface/GUIScreenButton.h"
#include "interface/Options.h"
#include "interface/Popup_Prestige.h"
#include "playfield/Ball.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/DummyBlock.h"
#include "playfield/FX_Block_Spawn.h"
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
using Vantor::Gameplay::Balls::Ball;
using Vantor::Gameplay::Balls::BallManager;
using Vantor::Gameplay::Balls::Block;
using Vantor::Gameplay::Balls::BlockManager;
using Vantor::Gameplay::Balls::LevelLayout;

namespace {

// Finds an object by its path in the scene and returns its component of type T. It returns a
// value, so an ASSERT cannot be used; the EXPECT reports the path that was not found.
template <class T>
T& Manager(Scene& scene, const char* path)
{
    GameObject* object = scene.Find(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<T>();
}

// The first child under the layouts stands for all of them in these tests.
LevelLayout& FirstLayout(Scene& s)
{
    return *s.Find("PlayField/Layouts")->transform().children().front()->gameObject().GetComponent<LevelLayout>();
}

// One row of the table: a change that takes a single reference out of the built scene, and the
// name the refusal must then contain. A row should leave out one thing only, because the test
// accepts exactly one error line.
struct LeftOut {
    const char* named; // as the message names it
    std::function<void(Scene&)> leaveOut;
};

} // namespace

// One scene per reference left out, each a test of its own: a scene takes a while to build in
// a debug build, and a loaded machine must not time the whole table out together.
class SceneWiringLeftOut : public testing::TestWithParam<LeftOut> {};

// The names have the form "Type.field" and also become the names of the tests, so no two rows may
// share one. Most rows clear a pointer. Lists are covered in two ways: LevelLayouts and
// DummyBlocks keep their length with an empty entry, while m_Screens loses its last entry and is
// too short.
const LeftOut c_LeftOutCases[] = {
    {"BallManager.m_UIManager", [](Scene& s) { Manager<BallManager>(s, "BallManager").m_UIManager = nullptr; }},
    {"ResourceManager.m_Tutorial", [](Scene& s) { Manager<ResourceManager>(s, "ResourceManager").m_Tutorial = nullptr; }},
    {"LevelManager.m_PiggyBank", [](Scene& s) { Manager<LevelManager>(s, "LevelManager").m_PiggyBank = nullptr; }},
    {"BlockManager.m_LevelManager",
     [](Scene& s) { Manager<BlockManager>(s, "PlayField/BlockManager").m_LevelManager = nullptr; }},
    {"LevelLayout.m_UIManager",
     [](Scene& s) {
         // Only the first layout loses its reference; the others stay complete, so the check has
         // to look at each layout and not just at one that happens to be wired.
         Transform* first = s.Find("PlayField/Layouts")->transform().children().front();
         first->gameObject().GetComponent<LevelLayout>()->m_UIManager = nullptr;
     }},
    {"PiggyBank.m_ResourceManager", [](Scene& s) { Manager<PiggyBank>(s, "PiggyBank").m_ResourceManager = nullptr; }},
    {"TouchDamage.m_AudioSource", [](Scene& s) { Manager<TouchDamage>(s, "TouchDamage").m_AudioSource = nullptr; }},
    {"AnalyticsManager.m_LevelManager",
     [](Scene& s) { Manager<AnalyticsManager>(s, "AnalyticsManager").m_LevelManager = nullptr; }},
    {"AnalyticsManager.m_BallManager",
     [](Scene& s) { Manager<AnalyticsManager>(s, "AnalyticsManager").m_BallManager = nullptr; }},
    {"LevelManager.LevelLayouts", [](Scene& s) { Manager<LevelManager>(s, "LevelManager").LevelLayouts.back() = nullptr; }},
    // A layout may stand alone, but not one of the level's: the level manager names it.
    {"LevelLayout.m_LevelManager", [](Scene& s) { FirstLayout(s).m_LevelManager = nullptr; }},
    {"LevelLayout.DummyBlocks", [](Scene& s) { FirstLayout(s).DummyBlocks.front() = nullptr; }},
    {"BlockManager.m_BlockExplosion",
     [](Scene& s) { Manager<BlockManager>(s, "PlayField/BlockManager").m_BlockExplosion = nullptr; }},
    {"FX_Block_Spawn.FX_SpawnPoint",
     [](Scene& s) { Manager<FX_Block_Spawn>(s, "PlayField/BlockSpawnWave").FX_SpawnPoint = nullptr; }},
    {"UIManager.LevelValue", [](Scene& s) { Manager<UIManager>(s, "UIManager").LevelValue = nullptr; }},
    {"UIManager.m_Screens", [](Scene& s) { Manager<UIManager>(s, "UIManager").m_Screens.pop_back(); }},
    {"UIManager.m_DimEverything", [](Scene& s) { Manager<UIManager>(s, "UIManager").m_DimEverything = nullptr; }},
    {"GUIScreenButton.Lock", [](Scene& s) { Manager<GUIScreenButton>(s, "UI/BottomBar/ScreenButton2").Lock = nullptr; }},
    {"TouchDamage.m_AudioManager", [](Scene& s) { Manager<TouchDamage>(s, "TouchDamage").m_AudioManager = nullptr; }},
    {"AudioManager.ToggleSFX", [](Scene& s) { Manager<AudioManager>(s, "AudioManager").ToggleSFX = nullptr; }},
    {"AudioManager.MusicAudioSource",
     [](Scene& s) { Manager<AudioManager>(s, "AudioManager").MusicAudioSource = nullptr; }},
    {"Options.m_FPSToggle", [](Scene& s) { Manager<Options>(s, "Options").m_FPSToggle = nullptr; }},
    {"PlayerManager.m_PlayerData", [](Scene& s) { Manager<PlayerManager>(s, "PlayerManager").m_PlayerData = nullptr; }},
    {"Popup_Prestige.m_PlayerManager",
     [](Scene& s) { Manager<Popup_Prestige>(s, "UI/Popups/PrestigePopup").m_PlayerManager = nullptr; }},
};

// Registers the scene with one reference left out, tries to load it, and checks three things: the
// load fails, one error line says why, and no scene is current afterwards.
TEST_P(SceneWiringLeftOut, RefusesTheSceneNamingTheManagerAndTheField)
{
    Runtime runtime(TestSupport::HeadlessOptions(1));
    runtime.log().SetEchoErrors(false);
    std::vector<std::string> errors;
    // The sink is added before the load, since the refusal is logged while LoadScene runs.
    runtime.log().AddSink([&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    // The row's change is handed over with the registration, so it is applied to the scene as it
    // is built, before the wiring is checked. It has to be registered before LoadScene asks for
    // the scene by name.
    GameScene::Register(TestSupport::ShippedContent(), GetParam().leaveOut);
    EXPECT_FALSE(runtime.LoadScene(GameScene::Name));
    // Exactly one line: the missing reference must not set off further errors. It is an ASSERT
    // because the lines below read the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find(GetParam().named), std::string::npos) << errors.front();
    // The field's name alone could turn up in some other error; these words tie the line to the
    // wiring check.
    EXPECT_NE(errors.front().find("not wired"), std::string::npos) << errors.front();
    // Nothing of the refused scene runs.
    runtime.Frame(1.0 / 60.0);
    // The frame before this gives a scene that had been kept in spite of the refusal the chance to
    // run; the empty name shows that there is none.
    EXPECT_TRUE(runtime.sceneName().empty());
}

INSTANTIATE_TEST_SUITE_P(SceneWiring, SceneWiringLeftOut, testing::ValuesIn(c_LeftOutCases),
                         [](const testing::TestParamInfo<LeftOut>& leftOut) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the dot is replaced: "Options.m_FPSToggle" runs as
                             // "Options_m_FPSToggle".
                             std::string name = leftOut.param.named;
                             for (char& c : name)
                                 if (c == '.')
                                     c = '_';
                             return name;
                         });

// The counterpart of the table: with nothing left out, the check must stay silent. A check that
// asks for a reference the shipped scene does not set fails here.
TEST(SceneWiring, TheShippedSceneIsFullyWired)
{
    Runtime runtime(TestSupport::HeadlessOptions(1));
    std::vector<std::string> errors;
    runtime.log().AddSink([&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    // An EXPECT rather than an ASSERT, so that the collected error lines are still printed when
    // the start fails.
    EXPECT_TRUE(TestSupport::StartShippedGame(runtime));
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

// Takes a block and a ball from a running game and initializes them again with one argument
// missing. Each call has to throw a WiringError that names the field.
TEST(SceneWiring, WhatIsSpawnedWithoutAReferenceIsRefusedNamingIt)
{
    Runtime runtime(TestSupport::HeadlessOptions(1));
    // The scene itself is complete, so whatever is refused below is refused for the argument left
    // out and for nothing else.
    ASSERT_TRUE(TestSupport::StartShippedGame(runtime));
    Scene& s = runtime.scene();
    auto& blocks = Manager<BlockManager>(s, "PlayField/BlockManager");
    auto& levels = Manager<LevelManager>(s, "LevelManager");
    auto& resources = Manager<ResourceManager>(s, "ResourceManager");
    auto& ui = Manager<UIManager>(s, "UIManager");
    auto& roster = Manager<BallManager>(s, "BallManager");
    LevelLayout* layout = &FirstLayout(s);
    Block* block = blocks.SquareBlockPool->GetAvailableObject();
    Ball* ball = roster.SpawnBall(0, true);
    // The cases below call through both pointers, so the test ends here if either is missing.
    ASSERT_NE(block, nullptr);
    ASSERT_NE(ball, nullptr);
    const Transform* spawn = roster.BallSpawnPoint;
    // Builds the standard floating text and then takes its icon away. The return type is written
    // out because a lambda would otherwise deduce a plain GameObject and try to return a copy
    // instead of the object in the scene.
    const auto withoutIcon = [](Scene& sc, Transform* parent) -> GameObject& {
        GameObject& root = GUIFloatingText::BuildStandard(sc, parent);
        root.GetComponent<GUIFloatingText>()->m_Icon = nullptr;
        return root;
    };

    struct Spawned {
        const char* named;
        std::function<void()> spawn;
    };
    // In the block and ball cases a single pointer is null and the others are real, so only the
    // named field can be the cause. The lambdas refer to the locals above and must run within this
    // test.
    const std::vector<Spawned> cases = {
        {"Block.m_LevelLayout", [&] { block->InitializeBlock(&resources, &levels, nullptr, &blocks, &ui); }},
        {"Block.m_BlockManager", [&] { block->InitializeBlock(&resources, &levels, layout, nullptr, &ui); }},
        {"Block.m_UIManager", [&] { block->InitializeBlock(&resources, &levels, layout, &blocks, nullptr); }},
        {"Ball.m_SpawnPoint", [&] { ball->InitializeBall({}, nullptr, &resources, &ui); }},
        {"Ball.m_ResourceManager", [&] { ball->InitializeBall({}, spawn, nullptr, &ui); }},
        {"GUIFloatingText.m_Icon", [&] { GUIFloatingText::CreateTemplate(s, withoutIcon, nullptr); }},
    };
    for (const Spawned& c : cases) {
        SCOPED_TRACE(c.named);
        try {
            c.spawn();
            // Reached only when nothing was thrown. It does not end the test, so the remaining
            // cases still run and one run shows every reference that goes unchecked.
            ADD_FAILURE() << "spawned without " << c.named;
        } catch (const WiringError& e) {
            // Only a WiringError gets here; an exception of another type is not caught and fails
            // the test.
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

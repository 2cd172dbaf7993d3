#pragma once
// Pieces that the whole-scene tests of the game build again and again: the runtime options
// of a headless test run, the shipped content and the scene "Game" built from it, the
// interface (a canvas with one layer for floating texts and the interface manager) and the
// base kind of ball.
#include "content/BallData.h"
#include "content/ContentLoader.h"
#include "roster/BallManager.h"
#include "scene/BallTemplates.h"
#include "scene/GameScene.h"
#include "support/StandIns.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/LevelLayout.h"
#include "playfield/LevelManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace TestSupport {

// A seeded run on a clock that stands still, quiet on stderr, with a store in memory.
inline Engine::RuntimeOptions HeadlessOptions(std::uint64_t seed)
{
    Engine::RuntimeOptions o;
    o.seed = seed;
    o.echoInfo = false;
    o.clock = std::make_shared<Engine::FakeWallClock>();
    return o;
}

// The content the game ships, loaded once per test program.
inline const GameContent& ShippedContent()
{
    static const ContentLoadResult content = ContentLoader::Load(ContentLoader::DefaultDirectory());
    EXPECT_TRUE(content.Ok()) << testing::PrintToString(content.Errors);
    return content.Content;
}

// A game past the tutorial: unless the store already holds a phase, "T" is saved as the
// number of the content's phases, so the game starts with the tutorial completed and every
// screen button as a finished tutorial leaves it. Call before the scene is loaded.
inline void SeedFinishedTutorial(Engine::Runtime& runtime, const GameContent& content = ShippedContent())
{
    if (!runtime.prefs().HasKey("T"))
        runtime.prefs().SetInt("T", static_cast<std::int32_t>(content.Tutorial.Steps.size()));
}

// The scene "Game" of the shipped content, loaded into `runtime`, after its first frame, as
// a player who has finished the tutorial starts it (see SeedFinishedTutorial).
inline bool StartShippedGame(Engine::Runtime& runtime)
{
    SeedFinishedTutorial(runtime);
    GameScene::Register(ShippedContent());
    if (!runtime.LoadScene(GameScene::Name))
        return false;
    runtime.Frame(1.0 / 60.0);
    return true;
}

// The same for a new player: the game starts in the tutorial (or at the phase the store
// holds).
inline bool StartNewPlayerGame(Engine::Runtime& runtime)
{
    GameScene::Register(ShippedContent());
    if (!runtime.LoadScene(GameScene::Name))
        return false;
    runtime.Frame(1.0 / 60.0);
    return true;
}

// The component T on the scene object at `object` of the running scene.
template <typename T>
T& Find(Engine::Runtime& runtime, const char* object)
{
    Engine::GameObject* found = runtime.scene().Find(object);
    EXPECT_NE(found, nullptr) << object;
    return *found->GetComponent<T>();
}

// Breaks every standing block of the layout in play, as the balls would (the level-up then
// follows within the frames the caller lets pass).
inline void BreakActiveLayout(LevelManager& levels)
{
    const auto* active = levels.LevelLayouts[static_cast<std::size_t>(levels.ActiveLayoutID)];
    for (Engine::Transform* child : levels.m_BlockManager->transform().children()) {
        auto* block = child->gameObject().GetComponent<Vantor::Gameplay::Balls::Block>();
        if (block != nullptr && child->gameObject().activeSelf() && block->m_LevelLayout == active)
            block->BlockHit(1e9f);
    }
}

// The canvas "UI" with the layer "UI/Texts" and the interface manager floating its texts
// there, with the standard floating-text template (and stand-ins for the status bar).
inline UIManager& BuildInterface(Engine::Scene& s)
{
    Engine::GameObject& canvas = s.CreateObject("UI");
    canvas.AddComponent<Engine::Canvas>();
    Engine::UIRect::Of(canvas).SetSize({1080, 1920});
    Engine::Transform& texts = s.CreateObject("Texts", &canvas.transform()).transform();
    UIManager& ui = s.CreateObject("UIManager").AddComponent<UIManager>();
    ui.m_SpriteData = SpriteData::FromGeneratedArt();
    ui.FloatingTextPositionUI = &texts;
    ui.FloatingTextPositionGameplay = &texts;
    ui.m_FloatingText = GUIFloatingText::CreateTemplate(s, GUIFloatingText::BuildStandard, &texts);
    WireInterfaceStandIns(s, ui); // the status bar
    return ui;
}

// A roster of `kinds` (each with the template the game builds for it), spawning at `spawnAt`
// and showing its texts through `ui`. Without critical strikes unless `crits`: a test's
// damage then comes out exact.
inline Vantor::Gameplay::Balls::BallManager& BuildRoster(Engine::Scene& s, const std::vector<const BallData*>& kinds,
                                                         UIManager* ui, Engine::Vector2 spawnAt, bool crits = false)
{
    Engine::Transform& spawn = s.CreateObject("Spawn").transform();
    spawn.SetPosition(spawnAt);
    auto& roster = s.CreateObject("BallManager").AddComponent<Vantor::Gameplay::Balls::BallManager>();
    for (const BallData* kind : kinds)
        roster.m_Ball.push_back(BallTemplates::For(*kind));
    roster.SetBallKinds(kinds);
    roster.BallSpawnPoint = &spawn;
    roster.m_UIManager = ui;
    // The roster trusts its wiring: the scene's resource manager (or a bare one), and bare
    // stand-ins for the tutorial and the achievements, which these tests do not look at.
    if (Engine::GameObject* resources = s.Find("ResourceManager"))
        roster.m_ResourceManager = resources->GetComponent<ResourceManager>();
    if (roster.m_ResourceManager == nullptr) {
        roster.m_ResourceManager = &StandIn<ResourceManager>(s, "ResourceManager");
        roster.m_ResourceManager->m_UIManager = ui;
        WireEconomyStandIns(s, *roster.m_ResourceManager);
    }
    roster.m_Tutorial = &StandIn<Tutorial>(s, "Tutorial");
    roster.m_AchievementManager = &StandIn<AchievementManager>(s, "AchievementManager");
    if (!crits) {
        roster.SetCriticalStrikeChanceBase(0.0f);
        roster.SetCriticalStrikeDamageBase(2.0f);
    }
    return roster;
}

// The base ball: speed 6, damage 2, radius 0.38, meeting blocks and walls.
inline BallData BasicBall()
{
    BallData kind;
    kind.BallID = 0;
    kind.BallName = "Basic";
    kind.Speed = 6.0f;
    kind.Damage = 2.0f;
    kind.CollisionRadius = 0.38f;
    kind.CollisionMask = (1u << 3) | (1u << 7);
    return kind;
}

} // namespace TestSupport

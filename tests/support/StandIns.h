#pragma once
// Stand-ins for the collaborators that a test scene built by hand leaves out: the managers
// trust their wiring (the game's scene builder checks it), so a test that cares about one
// manager gives the others it calls a bare real one. The tutorial stand-in is completed,
// so it never steps in. Every Wire... fills only what is still empty, and must run while
// the scene is built (before its objects wake).
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "foundation/IPoolableObject.h"
#include "foundation/RollTable.h"
#include "foundation/RollTableData.h"
#include "interface/UIManager.h"
#include "modules/ModuleManager.h"
#include "monetization/IAPStoreManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ui/TextLabel.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/FX_Block_Spawn.h"
#include "playfield/LevelLayout.h"
#include "playfield/LevelManager.h"
#include "rewards/AchievementManager.h"
#include "rewards/PiggyBank.h"
#include "services/GoogleLeaderboards.h"
#include "tutorial/Tutorial.h"

#include <string>

namespace TestSupport {

template <class T, class... Args>
T& StandIn(Engine::Scene& s, const char* name, Args&&... args)
{
    return s.CreateObject(std::string("StandIn") + name).AddComponent<T>(std::forward<Args>(args)...);
}

// The floating-text layers and template and the status-bar labels of `ui`. The balances it
// shows come from the economy (WireEconomyStandIns wires them).
inline void WireInterfaceStandIns(Engine::Scene& s, UIManager& ui)
{
    Engine::Transform* texts = ui.FloatingTextPositionUI != nullptr ? ui.FloatingTextPositionUI : ui.FloatingTextPositionGameplay;
    if (texts == nullptr)
        texts = &s.CreateObject("StandInTexts").transform();
    if (ui.FloatingTextPositionUI == nullptr)
        ui.FloatingTextPositionUI = texts;
    if (ui.FloatingTextPositionGameplay == nullptr)
        ui.FloatingTextPositionGameplay = texts;
    if (ui.m_FloatingText == nullptr)
        ui.m_FloatingText = GUIFloatingText::CreateTemplate(s, GUIFloatingText::BuildStandard, texts);
    for (Engine::TextLabel** label : {&ui.MoneyValue, &ui.GoldValue, &ui.GemValue, &ui.LevelValue})
        if (*label == nullptr)
            *label = &StandIn<Engine::TextLabel>(s, "StatusLabel");
}

// Fills every reference of `resources` that is still empty; the interface it reports to
// shows its balances, as in the game.
inline void WireEconomyStandIns(Engine::Scene& s, ResourceManager& resources)
{
    if (resources.m_StatisticsManager == nullptr)
        resources.m_StatisticsManager = &StandIn<StatisticsManager>(s, "StatisticsManager");
    if (resources.m_PlayerManager == nullptr) {
        resources.m_PlayerManager = &StandIn<PlayerManager>(s, "PlayerManager");
        resources.m_PlayerManager->m_ResourceManager = &resources;
    }
    if (resources.m_UIManager == nullptr)
        resources.m_UIManager = &StandIn<UIManager>(s, "UIManager");
    if (auto* ui = dynamic_cast<UIManager*>(resources.m_UIManager)) {
        if (ui->m_ResourceManager == nullptr)
            ui->m_ResourceManager = &resources;
        WireInterfaceStandIns(s, *ui);
    }
    if (resources.m_Tutorial == nullptr) {
        resources.m_Tutorial = &StandIn<Tutorial>(s, "Tutorial");
        resources.m_Tutorial->TutorialIsCompleted = true;
    }
    if (resources.m_AchievementManager == nullptr)
        resources.m_AchievementManager = &StandIn<AchievementManager>(s, "AchievementManager");
    if (resources.m_ModuleManager == nullptr)
        resources.m_ModuleManager = &StandIn<ModuleManager>(s, "ModuleManager");
    if (resources.m_IAPStoreManager == nullptr)
        resources.m_IAPStoreManager = &StandIn<Vantor::Core::Monetization::IAPStoreManager>(s, "IAPStoreManager");
    // The prestige hint of a gold stored shows through the interface and the tutorial.
    PlayerManager& players = *resources.m_PlayerManager;
    if (players.m_UIManager == nullptr)
        players.m_UIManager = resources.m_UIManager;
    if (players.m_Tutorial == nullptr)
        players.m_Tutorial = resources.m_Tutorial;
}

// A bare economy behind `ui`, for a test of the interface alone.
inline ResourceManager& WireEconomyStandInsFor(Engine::Scene& s, UIManager& ui)
{
    auto& resources = StandIn<ResourceManager>(s, "ResourceManager");
    resources.m_UIManager = &ui;
    WireEconomyStandIns(s, resources);
    return resources;
}

// The block supply's roll tables, shape templates and explosion. A stand-in roll always
// draws the basic kind and takes no number from the scene's generator, as a supply without
// a roll table did.
inline void WireBlockSupplyStandIns(Engine::Scene& s, Vantor::Gameplay::Balls::BlockManager& blocks)
{
    using Vantor::Gameplay::Balls::Block;
    if (blocks.RollTable == nullptr)
        blocks.RollTable = &StandIn<::RollTable>(s, "RollTable", [](float) { return 0.0f; });
    if (blocks.BlockRollTable == nullptr)
        blocks.BlockRollTable = &s.runtime().services().Get<RollTableData>();
    Engine::Transform& templates = s.CreateObject("StandInBlockTemplates").transform();
    const auto bare = [](Engine::Scene& sc, Engine::Transform* parent) -> Engine::GameObject& {
        Engine::GameObject& root = sc.CreateObject("StandInBlock", parent);
        root.AddComponent<Block>();
        return root;
    };
    for (Block** shape : {&blocks.m_SquareBlock, &blocks.m_RectangleBlock, &blocks.m_TriangleBlock, &blocks.m_HexagonBlock})
        if (*shape == nullptr)
            *shape = Block::CreateTemplate(s, bare, &templates);
    if (blocks.m_BlockExplosion == nullptr)
        blocks.m_BlockExplosion = IPoolableObject::CreateTemplate(
            s,
            [](Engine::Scene& sc, Engine::Transform* parent) -> Engine::GameObject& {
                Engine::GameObject& root = sc.CreateObject("StandInExplosion", parent);
                root.AddComponent<IPoolableObject>();
                return root;
            },
            &templates);
}

// What a layout reports a destroyed block to, taken from its economy where it has one, as
// the game wires them. Its level manager stays empty: such a layout stands alone.
inline void WireLayoutStandIns(Engine::Scene& s, Vantor::Gameplay::Balls::LevelLayout& layout)
{
    if (layout.m_ResourceManager == nullptr)
        layout.m_ResourceManager = &StandIn<ResourceManager>(s, "ResourceManager");
    ResourceManager& resources = *layout.m_ResourceManager;
    WireEconomyStandIns(s, resources);
    if (layout.m_UIManager == nullptr)
        layout.m_UIManager = resources.m_UIManager;
    if (layout.m_AchievementManager == nullptr)
        layout.m_AchievementManager = resources.m_AchievementManager;
    if (layout.m_StatisticsManager == nullptr)
        layout.m_StatisticsManager = resources.m_StatisticsManager;
    if (layout.m_Tutorial == nullptr)
        layout.m_Tutorial = resources.m_Tutorial;
}

// The collaborators of a level manager that the caller leaves out, after the economy (which
// the caller gives: it publishes stats). The roster and the block supply are the caller's
// too, for the same reason.
inline void WireLevelStandIns(Engine::Scene& s, LevelManager& levels)
{
    ResourceManager& resources = *levels.m_ResourceManager;
    WireEconomyStandIns(s, resources);
    if (levels.m_UIManager == nullptr)
        levels.m_UIManager = resources.m_UIManager;
    if (levels.m_StatisticsManager == nullptr)
        levels.m_StatisticsManager = resources.m_StatisticsManager;
    if (levels.m_Tutorial == nullptr)
        levels.m_Tutorial = resources.m_Tutorial;
    if (levels.m_AchievementManager == nullptr)
        levels.m_AchievementManager = resources.m_AchievementManager;
    if (levels.m_GoogleLeaderboards == nullptr)
        levels.m_GoogleLeaderboards = &StandIn<GoogleLeaderboards>(s, "GoogleLeaderboards");
    if (levels.m_PiggyBank == nullptr) {
        auto& piggy = StandIn<PiggyBank>(s, "PiggyBank");
        piggy.m_ResourceManager = &resources;
        piggy.m_UIManager = levels.m_UIManager;
        levels.m_PiggyBank = &piggy;
    }
    if (levels.m_FX_Block_Spawn == nullptr) {
        levels.m_FX_Block_Spawn = &StandIn<FX_Block_Spawn>(s, "BlockSpawnWave");
        levels.m_FX_Block_Spawn->FX_SpawnPoint = &levels.m_FX_Block_Spawn->transform();
    }
}

} // namespace TestSupport

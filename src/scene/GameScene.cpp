#include "scene/GameScene.h"

#include "content/GameContent.h"
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "foundation/TimeManager.h"
#include "interface/DevPanel.h"
#include "interface/UIManager.h"
#include "modules/ModuleManager.h"
#include "monetization/IAPStoreManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "rewards/AchievementManager.h"
#include "roster/BallManager.h"
#include "scene/BallTemplates.h"
#include "scene/InterfaceBuilder.h"
#include "scene/PlayFieldBuilder.h"
#include "playfield/LevelLayout.h"
#include "tutorial/Tutorial.h"

using namespace Engine;
using Vantor::Gameplay::Balls::BallManager;

namespace GameScene {

namespace {
// The prestige economy's tuning, here until the economy has a content file of its own: ten
// levels fill the first fragment bar, each gold owned makes the bar two levels longer and
// raises every coin gain by ten percent.
constexpr float c_FragmentsRequirementBase = 10.0f;
constexpr float c_FragmentsRequirementModifierPerGold = 2.0f;
constexpr int c_IncomeBonusPerPrestigeItem = 10;

ResourceManager& BuildEconomy(Scene& scene, UIManager& ui)
{
    auto& statistics = scene.CreateObject("StatisticsManager").AddComponent<StatisticsManager>();
    auto& players = scene.CreateObject("PlayerManager").AddComponent<PlayerManager>();
    auto& tutorial = scene.CreateObject("Tutorial").AddComponent<Tutorial>();
    auto& achievements = scene.CreateObject("AchievementManager").AddComponent<AchievementManager>();
    auto& modules = scene.CreateObject("ModuleManager").AddComponent<ModuleManager>();
    auto& store = scene.CreateObject("IAPStoreManager").AddComponent<Vantor::Core::Monetization::IAPStoreManager>();
    auto& resources = scene.CreateObject("ResourceManager").AddComponent<ResourceManager>();

    players.m_ResourceManager = &resources;
    players.IncomeBonusPerPrestigeItem = c_IncomeBonusPerPrestigeItem;
    resources.m_StatisticsManager = &statistics;
    resources.m_PlayerManager = &players;
    resources.m_UIManager = &ui;
    resources.m_Tutorial = &tutorial;
    resources.m_AchievementManager = &achievements;
    resources.m_ModuleManager = &modules;
    resources.m_IAPStoreManager = &store;
    resources.FragmentsRequirementBase = c_FragmentsRequirementBase;
    resources.FragmentsRequirementModifierPerGold = c_FragmentsRequirementModifierPerGold;
    ui.m_ResourceManager = &resources;
    return resources;
}

void Build(Scene& scene, const GameContent& content)
{
    scene.CreateObject("TimeManager").AddComponent<TimeManager>();
    const PlayFieldBuilder::Result field = PlayFieldBuilder::Build(scene, content);
    const InterfaceBuilder::Result ui = InterfaceBuilder::Build(scene, content);
    ResourceManager& resources = BuildEconomy(scene, *ui.ui);
    if (GameObject* testBlocks = scene.Find("PlayField/TestBlocks"))
        if (auto* layout = testBlocks->GetComponent<Vantor::Gameplay::Balls::LevelLayout>()) {
            layout->m_ResourceManager = &resources;
            layout->m_UIManager = ui.ui;
        }

    auto& balls = scene.CreateObject("BallManager").AddComponent<BallManager>();
    std::vector<const BallData*> kinds;
    for (const BallData& kind : content.Balls) {
        kinds.push_back(&kind);
        balls.m_Ball.push_back(BallTemplates::For(kind));
    }
    balls.SetBallKinds(std::move(kinds));
    balls.BallSpawnPoint = field.spawnPoint;
    balls.m_UIManager = ui.ui;
    balls.m_ResourceManager = &resources;
    balls.SetCriticalStrikeChanceBase(content.Roster.CriticalStrikeChance);
    balls.SetCriticalStrikeDamageBase(content.Roster.CriticalStrikeDamage);
    balls.SetMaxBallsBase(content.Roster.MaxBalls);

    if (Application::isDevelopmentBuild())
        DevPanel::Build(scene, *ui.canvas, balls);
}
} // namespace

void Register(const GameContent& content)
{
    const GameContent* shared = &content;
    SceneRegistry::Register(Name, [shared](Scene& scene) { Build(scene, *shared); });
}

} // namespace GameScene

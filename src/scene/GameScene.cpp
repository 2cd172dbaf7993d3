#include "scene/GameScene.h"

#include "content/GameContent.h"
#include "foundation/TimeManager.h"
#include "interface/DevPanel.h"
#include "interface/UIManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "roster/BallManager.h"
#include "scene/BallTemplates.h"
#include "scene/InterfaceBuilder.h"
#include "scene/PlayFieldBuilder.h"

using namespace Engine;
using Vantor::Gameplay::Balls::BallManager;

namespace GameScene {

namespace {
void Build(Scene& scene, const GameContent& content)
{
    scene.CreateObject("TimeManager").AddComponent<TimeManager>();
    const PlayFieldBuilder::Result field = PlayFieldBuilder::Build(scene, content.PlayField);
    const InterfaceBuilder::Result ui = InterfaceBuilder::Build(scene, content);

    auto& balls = scene.CreateObject("BallManager").AddComponent<BallManager>();
    std::vector<const BallData*> kinds;
    for (const BallData& kind : content.Balls) {
        kinds.push_back(&kind);
        balls.m_Ball.push_back(BallTemplates::For(kind));
    }
    balls.SetBallKinds(std::move(kinds));
    balls.BallSpawnPoint = field.spawnPoint;
    balls.m_UIManager = ui.ui;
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

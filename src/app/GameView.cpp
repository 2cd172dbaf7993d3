/*
 * Collects pointers to a scene's managers in one pass, each found by a fixed object name and then
 * by component type. Nothing is kept between calls: each view costs the full round of lookups and
 * is valid only while the scene's objects live, so callers take a new one when they need it.
 */
#include "app/GameView.h"

#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "items/CardManager.h"
#include "items/PerkManager.h"
#include "items/SkillManager.h"
#include "modules/ModuleManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "playfield/LevelManager.h"
#include "rewards/AchievementManager.h"
#include "rewards/BoosterManager.h"
#include "rewards/DailyRewardManager.h"
#include "roster/BallManager.h"
#include "tutorial/Tutorial.h"

namespace App {

namespace {
// A missing object and an object without a T both give null, so callers have one case to test.
template <typename T>
T* FindManager(const Engine::Scene& scene, const char* name)
{
    Engine::GameObject* object = scene.Find(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}
} // namespace

GameView GameView::Of(const Engine::Scene& scene)
{
    GameView view;
    // The name must equal the object's name in the scene; a renamed object shows up as a null
    // field, not as an error.
    view.balls = FindManager<Vantor::Gameplay::Balls::BallManager>(scene, "BallManager");
    view.resources = FindManager<ResourceManager>(scene, "ResourceManager");
    view.levels = FindManager<LevelManager>(scene, "LevelManager");
    view.modules = FindManager<ModuleManager>(scene, "ModuleManager");
    view.players = FindManager<PlayerManager>(scene, "PlayerManager");
    view.ui = FindManager<UIManager>(scene, "UIManager");
    view.cards = FindManager<CardManager>(scene, "CardManager");
    view.skills = FindManager<SkillManager>(scene, "SkillManager");
    view.perks = FindManager<PerkManager>(scene, "PerkManager");
    view.tutorial = FindManager<Tutorial>(scene, "Tutorial");
    view.achievements = FindManager<AchievementManager>(scene, "AchievementManager");
    view.dailyReward = FindManager<DailyRewardManager>(scene, "DailyRewardManager");
    view.boosters = FindManager<BoosterManager>(scene, "BoosterManager");
    return view;
}

} // namespace App

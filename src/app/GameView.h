#pragma once
// The managers of the running game that the simulator reads (level, coins, gold, balls,
// kinds, modules, the prestige under way, cards, skills, perks, the tutorial, achievements,
// daily reward and boosters) and that the autoplayer buys and claims through. Found by name in the scene
// "Game" whenever they are needed, so a scene reload never leaves a stale pointer; a scene
// without one of them leaves that one null.
namespace Engine {
class Scene;
}
namespace Vantor::Gameplay::Balls {
class BallManager;
}
class ResourceManager;
class LevelManager;
class ModuleManager;
class PlayerManager;
class UIManager;
class CardManager;
class SkillManager;
class PerkManager;
class Tutorial;
class AchievementManager;
class DailyRewardManager;
class BoosterManager;

namespace App {

struct GameView {
    Vantor::Gameplay::Balls::BallManager* balls = nullptr;
    ResourceManager* resources = nullptr;
    LevelManager* levels = nullptr;
    ModuleManager* modules = nullptr;
    PlayerManager* players = nullptr;
    UIManager* ui = nullptr;
    CardManager* cards = nullptr;
    SkillManager* skills = nullptr;
    PerkManager* perks = nullptr;
    Tutorial* tutorial = nullptr;
    AchievementManager* achievements = nullptr;
    DailyRewardManager* dailyReward = nullptr;
    BoosterManager* boosters = nullptr;

    static GameView Of(const Engine::Scene& scene);
};

} // namespace App

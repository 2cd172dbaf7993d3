#pragma once
// The three managers of the running game that the simulator reads (level, coins, balls,
// kinds, gold storage) and that the autoplayer buys through. Found by name in the scene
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

namespace App {

struct GameView {
    Vantor::Gameplay::Balls::BallManager* balls = nullptr;
    ResourceManager* resources = nullptr;
    LevelManager* levels = nullptr;

    static GameView Of(const Engine::Scene& scene);
};

} // namespace App

#pragma once
// The developer panel of development builds: a button that summons balls of the base kind,
// a label with the number of balls in play, and the two shortcuts of the economy and the
// roster: "Add resources" (double the coins, a fragment, 100 gems) and "Unlock all" (every
// kind of the run's order, then no coins). Its operations are also callable by name from
// scripts: "SpawnBalls [COUNT] [KIND]", "BallCount [KIND]" and "DebugUnlockAllBalls" (the
// resource manager offers "DebugAddResource" itself). Spawned balls are free summons of the
// roster: saved like bought ones, so they come back after a restart. Built by the scene
// builder only in development builds, as a compact card over the middle of the field on
// the interface's overlay, hidden until F1 (or ShowDebug) shows it, so that it never
// covers the game's own controls. At wake it registers the operations and wires its
// buttons, and then hides itself: the operations answer whether it is shown or not. They
// are withdrawn when the panel goes.
#include "foundation/IWired.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace Engine {
class TextLabel;
class Button;
} // namespace Engine
namespace Vantor::Gameplay::Balls {
class BallManager;
}
class ResourceManager;

class DevPanel : public Engine::Component, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    Engine::TextLabel* BallCountLabel = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    Engine::Button* SpawnBallButton = nullptr;
    Engine::Button* AddResourcesButton = nullptr;
    Engine::Button* UnlockAllButton = nullptr;
    int SpawnCount = 10;
    // The most balls one "SpawnBalls" call makes; a larger count is refused.
    static constexpr int c_MaxSpawnCount = 10000;

    // Whether the panel hides itself once it is awake (the game's), or stays shown.
    bool HiddenAtStart = true;

    // The card over the middle of `overlay`: the label at its top, the spawn button under
    // it and the two shortcuts side by side at its bottom.
    static DevPanel& Build(Engine::Scene& scene, Engine::Transform& overlay,
                           Vantor::Gameplay::Balls::BallManager& ballManager, ResourceManager* resourceManager);

    // Summons `count` balls of kind `kind` through the roster; returns how many were made.
    int SpawnBalls(int count, int kind = 0);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterOperations();
    void WireButtons();

    int m_ShownCount = -1;
};

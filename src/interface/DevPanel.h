#pragma once
// The developer panel of development builds: a button that summons balls of the base kind
// and a label with the number of balls in play. Its operations are also callable by name
// from scripts: "SpawnBalls [COUNT] [KIND]" and "BallCount". Built by the scene builder
// only in development builds; the operations are withdrawn when the panel goes.
#include "platform/Component.h"
#include "platform/Scene.h"

namespace Engine {
class TextLabel;
class Button;
} // namespace Engine
namespace Vantor::Gameplay::Balls {
class BallManager;
}

class DevPanel : public Engine::Component {
public:
    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    Engine::TextLabel* BallCountLabel = nullptr;
    Engine::Button* SpawnBallButton = nullptr;
    int SpawnCount = 10;

    // The panel at the bottom of the canvas: label above, button below.
    static DevPanel& Build(Engine::Scene& scene, Engine::Transform& canvas,
                           Vantor::Gameplay::Balls::BallManager& ballManager);

    // Summons `count` balls of kind `kind`; returns how many were made.
    int SpawnBalls(int count, int kind = 0);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int m_ShownCount = -1;
};

#pragma once
// The demo interface: a label with the number of balls and a button that adds one.
#include "platform/Component.h"

#include <functional>

namespace Engine {
class TextLabel;
class Button;
} // namespace Engine

class DemoHud : public Engine::Component {
public:
    Engine::TextLabel* BallsLabel = nullptr;
    Engine::Button* AddBallButton = nullptr;
    std::function<void()> SpawnBall;
    int Balls = 0;

    void AddBall();
    void Refresh();

protected:
    void Start() override;
};

#pragma once
// A set of authored animations started together, at once or after a delay of game time
// (a group of panels that shows itself plays its set). An animation here is what it moves
// and how it plays from its first frame: a callback that sets the target's first frame and
// starts its tweens. Playing stops what still runs on each target, then plays the
// animations in their order, so playing again always starts from the beginning.
//
// Lifecycle: the scene builder sets the delay and the animations; nothing runs until Play.
#include "platform/Component.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Vantor::Core::VFX {

class MultiAnimation : public Engine::Component {
public:
    struct Animation {
        Engine::GameObject* target = nullptr;
        std::function<void(Engine::GameObject&)> play; // sets the first frame, starts the tweens
    };

    float m_Delay = 0.0f; // seconds of game time
    std::vector<Animation> m_Animations;

    void Play();

private:
    Engine::Routine PlayAfter(float delay);
    void PlayAll();
};

} // namespace Vantor::Core::VFX

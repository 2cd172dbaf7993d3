#pragma once
// A demo orb of the placeholder scene: it pulses with an endless yoyo tween and hops to a
// random spot of the field every half second, counting its hops in the store ("DemoHops").
#include "platform/Component.h"

class DemoOrb : public Engine::Component {
public:
    float FieldHalfWidth = 4.5f;
    float FieldHalfHeight = 8.0f;

protected:
    void Start() override;

private:
    Engine::Routine Wander();
};

#pragma once
// The swirl of a black hole at work: turns its object about z at a steady rate, against the
// clock, so that the spiral arms drawn on it seem to wind in towards the core. With reduced
// motion it stands still.
//
// Lifecycle: authored on a child of the black hole's template; it turns on every frame tick
// for as long as the black hole lives.
#include "platform/Component.h"

class FX_Swirl : public Engine::Component {
public:
    float m_DegreesPerSecond = 240.0f;

protected:
    void Update() override;
};

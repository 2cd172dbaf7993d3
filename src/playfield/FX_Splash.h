#pragma once
// The splash picture of a splash ball's burst: a soft ring that swells to the splash's size
// and fades out over a fraction of a second, then destroys its object. It fades from the
// colour its sprite has when it starts (the ball tints it on creation), and swells to the
// scale it has when it starts.
//
// Lifecycle: cloned as a child of the ball at a block contact; it animates on frame ticks
// from its start and ends itself after `m_Duration` seconds of scaled time.
#include "platform/Component.h"
#include "platform/Vector.h"

namespace Engine {
class SpriteRenderer;
}

class FX_Splash : public Engine::Component {
public:
    float m_Duration = 0.3f;   // seconds
    float m_StartScale = 0.4f; // of the full size, at the start
    Engine::SpriteRenderer* m_Sprite = nullptr; // set by its template

protected:
    void Start() override;
    void Update() override;

private:
    void Show(float progress);

    float m_Age = 0.0f;
    float m_FullScale = 1.0f;
    Engine::Color m_Color;
};

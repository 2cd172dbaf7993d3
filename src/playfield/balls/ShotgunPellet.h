#pragma once
// A pellet fired by a shotgun ball. It flies and reflects like any ball, and every block it
// hits costs it one of its `m_Lives` (walls and obstacles cost nothing); with none left it
// vanishes. At its start it takes the shotgun kind's colour, speed and damage, the damage
// shared out by the pellet count; each hit then shares that again by the count, so N pellets
// of a shotgun with damage D hit for D / N² each, with no critical strike.
//
// Lifecycle: cloned by a shotgun ball at a block hit, with no parent, and handed the
// shotgun's stats, managers, pellet count and speed; it ends itself when its lives are used
// up.
// The roster neither counts, updates nor resets pellets.
#include "playfield/Ball.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vantor::Gameplay::Balls {

class ShotgunPellet : public Ball {
public:
    float m_Lives = 1.0f;
    float m_NumberOfPellets = 1.0f;
    Engine::SpriteRenderer* m_Image = nullptr;

    void BlockContact(const Engine::RaycastHit2D& hit, float damage) override;
    void Damage(const Engine::RaycastHit2D& hit) override;
    // Takes `impact` lives; a pellet without lives is destroyed.
    void Lifetime(float impact);

protected:
    void Start() override;

private:
    // The pellet count as a divisor; a count below one would multiply the damage instead.
    float Share() const { return m_NumberOfPellets >= 1.0f ? m_NumberOfPellets : 1.0f; }
};

} // namespace Vantor::Gameplay::Balls

#pragma once
// A ball that pays for its own hits. It reflects off a block and damages it as the plain
// ball does, and every block hit takes coins equal to its damage from the player, counted as
// coins spent, whatever the balance: it may go below zero.
//
// Lifecycle: that of every ball of the roster (cloned from its kind's template).
#include "playfield/Ball.h"

namespace Vantor::Gameplay::Balls {

class MoneyBall : public Ball {
public:
    void BlockContact(const Engine::RaycastHit2D& hit, float damage) override;
};

} // namespace Vantor::Gameplay::Balls

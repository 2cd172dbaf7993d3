#pragma once
// What the prestige asks of the ball roster: roll the unlock order of the next run (saved
// at once). The roster (BallManager) implements it and the player manager holds it, so the
// economy never sees the roster's own header.
namespace Vantor::Gameplay::Balls {

class IBallUnlockOrders {
public:
    virtual void RollNewBallUnlockOrder() = 0;

protected:
    ~IBallUnlockOrders() = default;
};

} // namespace Vantor::Gameplay::Balls

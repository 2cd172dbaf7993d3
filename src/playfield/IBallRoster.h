#pragma once
// What the play field asks of the ball roster: when a level is completed, every ball in play
// runs its reset and comes back at the spawn point. The roster (BallManager) implements it
// and the level manager holds it, so the play field never sees the roster's own header.
namespace Vantor::Gameplay::Balls {

class IBallRoster {
public:
    virtual void ResetBallsPosition() = 0;

protected:
    ~IBallRoster() = default;
};

} // namespace Vantor::Gameplay::Balls

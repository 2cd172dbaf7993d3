#pragma once
// What the level manager calls on the ball roster when a level is cleared: every ball back
// to the spawn point. BallManager is the one implementation; the play field holds it
// through this face.
namespace Vantor::Gameplay::Balls {

class IBallManager {
public:
    virtual void ResetBallsPosition() = 0;

protected:
    ~IBallManager() = default;
};

} // namespace Vantor::Gameplay::Balls

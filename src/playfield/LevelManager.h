#pragma once
// The level: its number, its layout and what completing it pays. One per scene. For now it
// holds the level reward stat, a calculator whose base is the reward of the level just
// reached; it is published in the start phase. No effect type addresses it.
#include "foundation/Stat.h"
#include "platform/Component.h"

class LevelManager : public Engine::Component {
public:
    static Stat* LevelCompletedReward;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Stat m_LevelCompletedReward;
};

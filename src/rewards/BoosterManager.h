#pragma once
// The boosters of the scene: activates every booster of a kind with one more period (the
// tutorial's completion, the booster video). One per scene.
//
// Lifecycle: the boosters' builder fills the list; it keeps no state of its own.
#include "content/BoosterData.h"
#include "platform/Component.h"

#include <vector>

class Booster;

class BoosterManager : public Engine::Component {
public:
    std::vector<::Booster*> Booster;

    void ActivateBooster(BoosterData::BoosterType boosterType);
};

#pragma once
// Builds the game's two analytics events, "tutorialPhase" and "levelPassed", from the
// economy, the roster and the play statistics, and hands them to the analytics service. The
// play statistics decide when they are sent. One per scene.
//
// Lifecycle: the scene builder sets the references; at start it asks the service to start
// (without waiting for it), every frame it gives the service its schedule, and when the
// scene goes it has the service write what is queued.
namespace Vantor::Gameplay::Balls {
class BallManager;
class BlockManager;
} // namespace Vantor::Gameplay::Balls
class LevelManager;
class ResourceManager;
class StatisticsManager;
class AnalyticsService;

#include "foundation/IWired.h"
#include "platform/Component.h"
#include "services/IAnalyticsManager.h"

class AnalyticsManager : public Engine::Component, public IAnalyticsManager, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    StatisticsManager* m_StatisticsManager = nullptr;
    Vantor::Gameplay::Balls::BlockManager* m_BlockManager = nullptr; // held, not read
    LevelManager* m_LevelManager = nullptr;                          // held, not read
    AnalyticsService* m_Service = nullptr; // the shared service unless a test gives its own

    // Tutorial step `phase` (0 is the first) was completed after `time` seconds in it.
    void Tutorial(float time, int phase) override;
    // A level was passed after `time` seconds in it; `level` is the level now being played.
    void LevelPassed(float time, int level, float incomeInLevel) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    AnalyticsService& Service();
};

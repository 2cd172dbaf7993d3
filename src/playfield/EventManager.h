#pragma once
// The drone events: a countdown to the next drone, drawn from the authored waits; when it
// runs out it is drawn again and, once the tutorial has passed its fifth phase, a drone is
// launched from one of the spawn locations with a rolled cargo (coins worth the level, gems,
// or a transmute charge). Launches never wait for the drones already in the field. One per
// scene.
//
// Its draws (the waits, the spawn location, the cargo rolls, the coin factor) come from a
// generator of its own, seeded from the run's seed: a seeded run repeats its drones exactly,
// and the drones take no draw from the one generator that the blocks, balls and perks share,
// so a seeded field plays the same with drones as it did before them.
//
// Lifecycle: the scene builder sets the references, the templates, the spawn locations and
// the authored constants; at wake the generator is seeded; at start the countdown is drawn;
// every frame tick it runs down.
#include "foundation/IWired.h"
#include "platform/Component.h"
#include "platform/Random.h"
#include "platform/Scene.h"

#include <functional>
#include <vector>

class ResourceManager;
class IUIManager;
class IAchievementManager;
class IAudioManager;
class ITutorial;
class LevelManager;
class RollTable;
struct RollTableData;
struct CargoData;
class Drone;

class EventManager : public Engine::Component, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    // Handed on to each drone; the tutorial and the level are read here.
    ResourceManager* m_ResourceManager = nullptr;
    ITutorial* m_Tutorial = nullptr;
    IUIManager* m_UIManager = nullptr;
    IAchievementManager* m_AchievementManager = nullptr;
    IAudioManager* m_AudioManager = nullptr;
    LevelManager* m_LevelManager = nullptr;
    EventManager* m_EventManager = this;

    // Authored.
    float m_BaseValue = 10.0f;      // coin cargo per level number
    float m_MinValue = 50.0f;       // the smallest coin cargo
    float m_MultiplierMin = 1.0f;   // bounds of a coin cargo's random factor
    float m_MultiplierMax = 2.0f;
    Engine::Template m_Drone;       // its root carries a Drone
    std::vector<Engine::Transform*> m_SpawnLocations; // a drone starts as a child of one, heading its way
    Engine::Transform* TransmuteParentObject = nullptr;
    const RollTableData* m_RollTableData = nullptr; // EventTimers, DroneCargoType, DroneCargoValue
    RollTable* m_RollTable = nullptr; // give it RandomSource() to draw from the drones' generator
    const CargoData* m_CargoData = nullptr;

    float m_TimeToNextEvent = 0.0f; // seconds
    float CargoCoinValue = 0.0f;    // the last coin cargo computed

    // One of the authored waits, picked uniformly by the engine's generator.
    float RollRandomTimer();
    // Launches one drone with a rolled cargo; returns it (null without spawn locations).
    Drone* RandomEvent();
    // Launches a drone of cargo kind `cargo` (0 coins, 1 gems, 2 transmute) from a random
    // spawn location, its value rolled as usual: the developer's way to see one without
    // waiting. Null for another kind.
    Drone* LaunchDrone(int cargo);
    // m_BaseValue x level x a random factor in [m_MultiplierMin, m_MultiplierMax], at least
    // m_MinValue; kept in CargoCoinValue.
    float CalculateCoinCargo();

    // A source for the drones' roller: a float in [0, totalWeight] from the drones' generator.
    std::function<float(float)> RandomSource();

    // The tutorial phase above which drones are launched.
    static constexpr int c_FirstDronePhase = 5;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Rng m_Random;

    // The drone template cloned under a random spawn location (null without one).
    Drone* Clone();
    // Loads `drone` with cargo kind `cargo`: nothing for a transmute charge, the gems of
    // `valueIndex`, or a coin cargo computed now.
    void Load(Drone& drone, int cargo, int valueIndex);
};

/*
 * Runs a countdown on frame time and, each time it ends, draws the next wait and may launch a
 * drone. RandomEvent and LaunchDrone share one path: Clone puts a drone under a random spawn
 * location, a roll picks the value index, and Load turns kind and index into an amount and hands
 * over the collaborators. The generator must be seeded in Awake, because Start already draws the
 * first wait from it.
 */
#include "playfield/EventManager.h"

#include "content/CargoData.h"
#include "foundation/RollTable.h"
#include "foundation/RollTableData.h"
#include "foundation/Wiring.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "playfield/Drone.h"
#include "playfield/LevelManager.h"
#include "tutorial/ITutorial.h"

#include <algorithm>

using namespace Engine;

namespace {
constexpr int c_Coins = 0;
constexpr int c_Gems = 1;
constexpr int c_Transmute = 2;
} // namespace

namespace {
// How many event managers this run has woken (one per load of the scene), so that each load
// after a prestige sees drones of its own.
struct DroneStreams {
    std::uint64_t woken = 0;
};
} // namespace

void EventManager::Awake()
{
    const std::uint64_t load = ++scene().runtime().services().Get<DroneStreams>().woken;
    // The unsigned product wraps instead of overflowing, and its factor is odd, so loads 1, 2, 3
    // and so on under one run seed each get a different seed.
    m_Random.Seed((scene().runtime().options().seed ^ 0xD20E0E5EEDull) + load * 0x9E3779B97F4A7C15ull);
}

std::function<float(float)> EventManager::RandomSource()
{
    // The closure keeps a pointer to this manager, so a roller holding it must not draw after the
    // manager is gone.
    return [this](float totalWeight) { return m_Random.Range(0.0f, totalWeight); };
}

void EventManager::Start() { m_TimeToNextEvent = RollRandomTimer(); }

void EventManager::Update()
{
    m_TimeToNextEvent -= Time::deltaTime();
    if (m_TimeToNextEvent > 0.0f)
        return;
    // The countdown runs and restarts during the tutorial too; it only launches later.
    m_TimeToNextEvent = RollRandomTimer();
    // The comparison is strict: at phase 5 the countdown restarts without a launch, and from phase
    // 6 on it launches.
    if (m_Tutorial->TutorialPhase > c_FirstDronePhase)
        RandomEvent();
}

float EventManager::RollRandomTimer()
{
    const std::vector<float>& timers = m_RollTableData->EventTimers;
    if (timers.empty())
        return 0.0f;
    // This relies on the integer Range leaving out its upper bound: with four waits the index runs
    // from 0 to 3.
    return timers[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(timers.size())))];
}

Drone* EventManager::RandomEvent()
{
    Drone* drone = Clone();
    if (drone == nullptr)
        return nullptr;
    // Both rolls are made for every drone, whatever the kind turns out to be.
    const std::vector<int> kind = m_RollTable->RandomRoll(m_RollTableData->DroneCargoType, 1);
    const std::vector<int> value = m_RollTable->RandomRoll(m_RollTableData->DroneCargoValue, 1);
    // A roll that yields nothing falls back to a coin cargo, and an empty value roll to index 0.
    const int cargo = kind.empty() ? c_Coins : kind.front();
    Load(*drone, cargo, value.empty() ? 0 : value.front());
    return drone;
}

Drone* EventManager::LaunchDrone(int cargo)
{
    // Tested before Clone, so that an unknown kind neither uses up a draw nor leaves an unloaded
    // drone in the field.
    if (cargo < c_Coins || cargo > c_Transmute)
        return nullptr;
    Drone* drone = Clone();
    if (drone == nullptr)
        return nullptr;
    const std::vector<int> value = m_RollTable->RandomRoll(m_RollTableData->DroneCargoValue, 1);
    Load(*drone, cargo, value.empty() ? 0 : value.front());
    return drone;
}

Drone* EventManager::Clone()
{
    if (m_SpawnLocations.empty() || !m_Drone)
        return nullptr;
    const auto pick = static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(m_SpawnLocations.size())));
    return scene().Instantiate(m_Drone, m_SpawnLocations[pick]).GetComponent<Drone>();
}

void EventManager::Load(Drone& drone, int cargo, int valueIndex)
{
    float amount = 0.0f;
    if (cargo == c_Gems) {
        const std::vector<float>& gems = m_CargoData->DroneGemValue;
        // A negative index counts as 0 and one past the end pays nothing: with three gem values,
        // -1 gives the first and 3 gives 0.
        const auto index = static_cast<std::size_t>(std::max(valueIndex, 0));
        amount = index < gems.size() ? gems[index] : 0.0f;
    } else if (cargo == c_Coins) {
        amount = CalculateCoinCargo();
    }
    drone.InitializeDrone(m_ResourceManager, m_UIManager, m_AchievementManager, m_AudioManager, m_EventManager, cargo, amount);
}

float EventManager::CalculateCoinCargo()
{
    const float factor = m_Random.Range(m_MultiplierMin, m_MultiplierMax);
    // With the default constants, level 3 and factor 1.5 give 45, which is raised to 50; level 10
    // with the same factor gives 150. From level 5 on the minimum no longer matters.
    CargoCoinValue = std::max(m_BaseValue * static_cast<float>(m_LevelManager->Level) * factor, m_MinValue);
    return CargoCoinValue;
}

void EventManager::CheckWiring(Wiring& wiring) const
{
    // The drone template and the spawn locations are not required here; without them Clone returns
    // null and no drone is launched.
    wiring.Require("EventManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("EventManager", "m_Tutorial", m_Tutorial);
    wiring.Require("EventManager", "m_UIManager", m_UIManager);
    wiring.Require("EventManager", "m_AchievementManager", m_AchievementManager);
    wiring.Require("EventManager", "m_AudioManager", m_AudioManager);
    wiring.Require("EventManager", "m_LevelManager", m_LevelManager);
    wiring.Require("EventManager", "m_RollTableData", m_RollTableData);
    wiring.Require("EventManager", "m_RollTable", m_RollTable);
    wiring.Require("EventManager", "m_CargoData", m_CargoData);
    wiring.Require("EventManager", "TransmuteParentObject", TransmuteParentObject);
}

/*
 * Spreads the authored drone data over the objects that use it: the weights go into the runtime's
 * shared roll table data, the rest into an EventManager on an object of its own. The manager
 * copies its pointers to the other managers from the parts, so those have to be filled in
 * beforehand. It is published in the parts only at the end, when it is fully set up.
 */
#include "scene/DronesBuilder.h"

#include "content/GameContent.h"
#include "foundation/RollTable.h"
#include "foundation/RollTableData.h"
#include "interface/AudioManager.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "playfield/EventManager.h"
#include "rewards/AchievementManager.h"
#include "scene/DroneTemplates.h"
#include "scene/GameSceneParts.h"
#include "tutorial/Tutorial.h"

#include <cmath>
#include <string>

using namespace Engine;

EventManager& DronesBuilder::Build(GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    const DronesData& data = parts.content->Drones;
    RollTableData& rolls = scene.runtime().services().Get<RollTableData>();
    // Only these three columns are written; the rest of the shared table data is left as it is.
    rolls.EventTimers = data.EventTimers;
    rolls.DroneCargoType = data.CargoTypeWeights;
    rolls.DroneCargoValue = data.CargoValueWeights;

    GameObject& object = scene.CreateObject("EventManager");
    auto& manager = object.AddComponent<EventManager>();
    manager.m_ResourceManager = parts.resources;
    manager.m_Tutorial = parts.tutorial;
    manager.m_UIManager = parts.ui;
    manager.m_AchievementManager = parts.achievements;
    manager.m_AudioManager = parts.audio;
    manager.m_LevelManager = parts.levels;
    manager.m_BaseValue = data.CoinBaseValue;
    manager.m_MinValue = data.CoinMinValue;
    manager.m_MultiplierMin = data.CoinMultiplierMin;
    manager.m_MultiplierMax = data.CoinMultiplierMax;
    manager.m_RollTableData = &rolls;
    // The roll table draws from the manager's own random source, so the manager has to exist
    // first.
    manager.m_RollTable = &object.AddComponent<RollTable>(manager.RandomSource());
    // Held by address, as the drone template also does with the data, so the content must outlive
    // the manager.
    manager.m_CargoData = &data.Cargo;
    manager.m_Drone = DroneTemplates::Drone(data);

    // Each spawn location is turned so that its up vector is the authored heading.
    GameObject& locations = scene.CreateObject("SpawnLocations", &object.transform());
    for (std::size_t i = 0; i < data.SpawnLocations.size(); ++i) {
        const DronesData::SpawnLocation& spawn = data.SpawnLocations[i];
        Transform& at = scene.CreateObject("Spawn" + std::to_string(i), &locations.transform()).transform();
        at.SetPosition(spawn.Position);
        // Turning up by an angle a gives (-sin a, cos a), hence a = atan2(-x, y). A heading of (1,
        // 0) gives -90 degrees, which points up to the right; (0, 1) gives 0. The heading's length
        // does not matter.
        at.SetRotationZ(std::atan2(-spawn.Heading.x, spawn.Heading.y) * Mathf::Rad2Deg);
        manager.m_SpawnLocations.push_back(&at);
    }
    manager.TransmuteParentObject = &scene.CreateObject("Waves", &object.transform()).transform();
    parts.events = &manager;
    return manager;
}

/*
 * Fills a DronesData from a parsed table, one section after another. Each section gets a reader of
 * its own that is closed with RejectUnknownKeys(), so a key put in the wrong section is reported
 * there. Problems are collected, not thrown back to the caller, and reading carries on to the last
 * spawn. A returned DronesData is therefore no sign that the content was good; the shared error
 * list tells that.
 */
#include "content/DronesData.h"

#include "content/ContentReader.h"

#include <cmath>
#include <string>

namespace {
constexpr std::size_t c_CargoKinds = 3; // coins, gems, transmute

// A list of weights: none negative, and not all zero (a roll must land somewhere).
void CheckWeights(ContentReader& reader, const char* key, const std::vector<float>& weights)
{
    // An entry that List() refused stands as 0 here, so it adds nothing to the sum: {0, 0.5, 0}
    // passes, {0, 0, 0} is reported.
    float total = 0.0f;
    for (float weight : weights)
        total += weight;
    // An empty list is left alone because List() already reported it as too short.
    if (!weights.empty() && total <= 0.0f)
        reader.Error(key, std::string(key) + " must have at least one weight above 0");
}

DronesData::SpawnLocation ReadSpawn(ContentReader& reader)
{
    DronesData::SpawnLocation spawn;
    spawn.Position = reader.Vector2("position");
    // Counted after the position is read, so a bad position doesn't suppress the heading's own
    // check.
    const std::size_t before = reader.ProblemCount();
    const Engine::Vector2 heading = reader.Vector2("heading");
    if (reader.ProblemCount() == before) {
        const float length = heading.Magnitude();
        // Guards the division below. [3, 4] has length 5 and becomes (0.6, 0.8); a heading that is
        // too short keeps the default (1, 0).
        if (length < 1e-4f)
            reader.Error("heading", "heading must be a direction, not [0, 0]");
        else
            spawn.Heading = heading * (1.0f / length);
    }
    reader.RejectUnknownKeys();
    return spawn;
}
} // namespace

DronesData DronesData::Read(ContentReader& reader)
{
    DronesData drones;
    ContentReader drone = reader.Table("drone");
    drones.Speed = drone.Required<float>("speed", Range::AboveUpTo(0, 50));
    drones.Lifetime = drone.Required<float>("lifetime", Range::AboveUpTo(0, 600));
    drones.Size = drone.Optional<float>("size", drones.Size, Range::Between(0.1, 4));
    drone.RejectUnknownKeys();

    ContentReader timing = reader.Table("timing");
    drones.EventTimers = timing.List<float>("event_timers", 1, Range::Between(1, 24 * 60 * 60));
    timing.RejectUnknownKeys();

    ContentReader cargo = reader.Table("cargo");
    // List() reports fewer than three weights and the size check below reports more, so together
    // they demand exactly three.
    drones.CargoTypeWeights = cargo.List<float>("type_weights", c_CargoKinds, Range::AtLeast(0));
    if (drones.CargoTypeWeights.size() > c_CargoKinds)
        cargo.Error("type_weights", "type_weights has one weight per kind of cargo (coins, gems, transmute): 3, found " +
                                        std::to_string(drones.CargoTypeWeights.size()));
    CheckWeights(cargo, "type_weights", drones.CargoTypeWeights);
    drones.CargoValueWeights = cargo.List<float>("value_weights", 1, Range::AtLeast(0));
    CheckWeights(cargo, "value_weights", drones.CargoValueWeights);
    drones.Cargo.DroneGemValue = cargo.List<float>("gem_values", 1, Range::Between(0, 1e6));
    // The two lists are parallel. Bad entries keep their place, so the sizes compare what was
    // written: four weights with three amounts is an error.
    if (drones.Cargo.DroneGemValue.size() != drones.CargoValueWeights.size())
        cargo.Error("gem_values", "gem_values needs one amount per entry of value_weights (" +
                                      std::to_string(drones.CargoValueWeights.size()) + "), found " +
                                      std::to_string(drones.Cargo.DroneGemValue.size()));
    cargo.RejectUnknownKeys();

    ContentReader coins = reader.Table("coins");
    drones.CoinBaseValue = coins.Required<float>("base_value", Range::Between(0, 1e9));
    drones.CoinMinValue = coins.Required<float>("min_value", Range::Between(0, 1e12));
    drones.CoinMultiplierMin = coins.Required<float>("multiplier_min", Range::Between(0, 1000));
    drones.CoinMultiplierMax = coins.Required<float>("multiplier_max", Range::Between(0, 1000));
    // Equal bounds are allowed and give a fixed multiplier.
    if (drones.CoinMultiplierMax < drones.CoinMultiplierMin)
        coins.Error("multiplier_max", "multiplier_max must be at least multiplier_min");
    coins.RejectUnknownKeys();

    ContentReader wave = reader.Table("transmute");
    drones.WaveEndRadius = wave.Required<float>("end_radius", Range::AboveUpTo(0, 40));
    drones.WaveSeconds = wave.Required<float>("seconds", Range::AboveUpTo(0, 60));
    drones.WaveImageScale = wave.Optional<float>("image_scale", drones.WaveImageScale, Range::AboveUpTo(0, 1000));
    wave.RejectUnknownKeys();

    // At least one spawn is required. One with a problem is still added, so the list keeps the
    // order of the file.
    for (ContentReader& spawn : reader.Tables("spawn", 1))
        drones.SpawnLocations.push_back(ReadSpawn(spawn));
    return drones;
}

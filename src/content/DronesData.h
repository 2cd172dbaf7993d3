#pragma once
// The drones that now and then cross the play field, as authored in content/drones.toml:
// how fast they fly and how long one lives if nobody shoots it down, the waits between two
// drones, the weights of their cargo kinds and values, the gems of a gem drone, the coin
// cargo's constants, the transmute wave's size and duration, and where the drones start and
// which way they head. Read once at start.
#include "content/CargoData.h"
#include "platform/Vector.h"

#include <vector>

class ContentReader;

struct DronesData {
    // Where a drone starts and the direction it flies in (a unit vector).
    struct SpawnLocation {
        Engine::Vector2 Position;
        Engine::Vector2 Heading{1.0f, 0.0f};
    };

    float Speed = 1.2f;            // world units per second
    float Lifetime = 14.0f;        // seconds until a drone nobody shot down ends itself
    float Size = 0.9f;             // world units across: its picture and the circle a tap must touch
    std::vector<float> EventTimers;     // seconds between two drones, one picked uniformly
    std::vector<float> CargoTypeWeights; // coins, gems, transmute
    std::vector<float> CargoValueWeights;
    CargoData Cargo;                     // the gems for each cargo value
    float CoinBaseValue = 10.0f;         // coins per level number
    float CoinMinValue = 50.0f;          // the smallest coin cargo
    float CoinMultiplierMin = 1.0f;
    float CoinMultiplierMax = 5.0f;
    float WaveEndRadius = 6.0f;          // world units
    float WaveSeconds = 1.5f;
    float WaveImageScale = 34.5f;        // the ring picture's scale at the end of the wave
    std::vector<SpawnLocation> SpawnLocations;

    static DronesData Read(ContentReader& reader);
};

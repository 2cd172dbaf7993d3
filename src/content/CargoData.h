#pragma once
// What a gem drone carries: the gem amount for each index that the drone's cargo value roll
// can land on. Authored in content/drones.toml ([cargo] gem_values), read once at start.
#include <vector>

struct CargoData {
    std::vector<float> DroneGemValue; // gems, one per weight of the cargo value roll
};

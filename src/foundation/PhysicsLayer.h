#pragma once
// The layers of the play field's colliders. A ball's sweep and the tap attack test the
// layers of their mask, and a ball tells what it hit by the hit object's layer: walls and
// obstacles reflect it, blocks take its damage, and another ball matters only to the kinds
// of ball that say so. Drones stand on a layer of their own that no ball's mask names: only
// the tap attack meets them. Everything else
// (the interface, effects, texts) stays on the default layer, which no mask of the game
// tests. The numbers are the ones the ball kinds' content names in its collision masks.
#include <concepts>
#include <cstdint>

enum class PhysicsLayer : int {
    Default = 0,
    Blocks = 3,
    Balls = 6,
    Obstacles = 7, // the play field's walls and fixed obstacles
    Drones = 8,    // the crafts that cross the field; taps shoot them down
};

// The layer's number, as a scene object keeps it.
constexpr int LayerNumber(PhysicsLayer layer) { return static_cast<int>(layer); }

// The mask that tests exactly the layers given.
template <std::same_as<PhysicsLayer>... Layers>
constexpr std::uint32_t LayerMask(Layers... layers)
{
    return ((std::uint32_t{1} << LayerNumber(layers)) | ... | 0u);
}

#pragma once
// The builder of the scene "Game": creates every object of the running game and wires
// them together. Until the game's managers arrive it lays out a small demo of moving orbs
// so that the engine's paths (routines, tweens, the store) run end to end.
namespace GameScene {

inline constexpr const char* Name = "Game";

// Registers the builder with the engine's scene registry (idempotent).
void Register();

} // namespace GameScene

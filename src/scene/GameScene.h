#pragma once
// The builder of the scene "Game": creates every object of the running game and wires
// them together. Until the game's managers arrive it lays out a small demo play field
// (walls, bumpers, a few blocks, bouncing balls) with a label and a button, so that the
// engine's paths (drawing, pointers, casts, routines, the store) run end to end.
namespace GameScene {

inline constexpr const char* Name = "Game";

// Registers the builder with the engine's scene registry (idempotent).
void Register();

} // namespace GameScene

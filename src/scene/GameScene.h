#pragma once
// The builder of the scene "Game": creates every object of the running game from the
// authored content and wires their references: the camera and the play field (walls,
// obstacles, the spawn point, the blocks and layouts), the ball roster with a template per kind of
// ball, the interface (canvas, floating-text layers, the interface manager) and, in
// development builds, the developer panel. Once everything is wired, the references every
// manager needs are checked (Wiring): a missing one refuses the scene, naming the manager
// and the field.
#include <functional>

struct GameContent;

namespace Engine {
class Scene;
}

namespace GameScene {

inline constexpr const char* Name = "Game";

// Run on the built scene just before its references are checked; tests use it to leave a
// reference out. The game registers none.
using Adjust = std::function<void(Engine::Scene&)>;

// Registers the builder with the engine's scene registry. The content must outlive every
// build of the scene (reloads build it again).
void Register(const GameContent& content, Adjust adjust = {});

} // namespace GameScene

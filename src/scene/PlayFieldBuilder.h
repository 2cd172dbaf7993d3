#pragma once
// Builds the play field of the scene from its authored record: the camera, the walls and
// fixed obstacles (colliders on the obstacle layer with their pictures), the ball spawn
// point, and the block supply: the block manager with its shape pools, the authored
// layouts and the spawn wave.
namespace Engine {
class Scene;
class Transform;
} // namespace Engine
struct GameContent;

class PlayFieldBuilder {
public:
    struct Result {
        Engine::Transform* field = nullptr;
        Engine::Transform* spawnPoint = nullptr;
    };
    static Result Build(Engine::Scene& scene, const GameContent& content);
    static void BuildBlocks(Engine::Scene& scene, Engine::Transform& field, const GameContent& content);
};

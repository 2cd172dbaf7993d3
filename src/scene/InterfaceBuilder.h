#pragma once
// Builds the interface of the scene: the canvas, the two floating-text layers (the play
// field's under the interface's), the floating-text template and the interface manager
// with the authored number table.
namespace Engine {
class Scene;
class Transform;
} // namespace Engine
struct GameContent;
class UIManager;

class InterfaceBuilder {
public:
    struct Result {
        Engine::Transform* canvas = nullptr;
        UIManager* ui = nullptr;
    };
    static Result Build(Engine::Scene& scene, const GameContent& content);
};

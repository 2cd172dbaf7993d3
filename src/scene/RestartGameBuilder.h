#pragma once
// The options page's "restart the game" button and the confirmation popup that stands
// between it and the full restart. Static, no instances; called once by the scene builder,
// which binds the confirmation to the saved game's restart.
struct GameSceneParts;
namespace Engine {
class Button;
}

class RestartGameBuilder {
public:
    RestartGameBuilder() = delete;
    struct Result {
        Engine::Button* confirm = nullptr; // the popup's button that restarts; null until built
    };
    static Result Build(const GameSceneParts& parts);
};

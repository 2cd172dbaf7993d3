#pragma once
// Finds the widgets that scripts name by scene path ("UI/BottomBar/BallsButton") and
// presses buttons the way a finger would, for the script hosts.
#include <string>

namespace Engine {
class Scene;
class Button;
class TextLabel;
} // namespace Engine

namespace App {

class ScenePaths {
public:
    static Engine::Button* FindButton(Engine::Scene& scene, const std::string& path, std::string* error);
    static Engine::TextLabel* FindLabel(Engine::Scene& scene, const std::string& path, std::string* error);
    // Pointer down, pointer up and click on an active, interactable button.
    static bool Press(Engine::Scene& scene, const std::string& path, std::string* error);
};

} // namespace App

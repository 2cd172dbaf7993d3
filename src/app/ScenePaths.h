#pragma once
// Finds the objects and widgets that scripts name by scene path ("UI/BottomBar/BallsButton")
// and presses buttons the way a finger would, for the script hosts. A part of a path may
// name the n-th of several siblings of one name, counted from 0 in their order in the
// scene: "UI/FloatingTextPositionUI/FloatingText[3]"; a part without an index is the first
// of that name under which the rest of the path is found.
#include <string>
#include <string_view>

namespace Engine {
class Scene;
class GameObject;
class Button;
class TextLabel;
} // namespace Engine

namespace App {

class ScenePaths {
public:
    // The largest index a part of a path may give.
    static constexpr long long c_MaxIndex = 1000000;

    // False with *problem when the path cannot name anything: an empty part, or an index
    // that is not a whole number from 0 to c_MaxIndex. Scripts check their paths with it
    // before they run.
    static bool Check(std::string_view path, std::string* problem);

    static Engine::GameObject* FindObject(Engine::Scene& scene, const std::string& path, std::string* error);
    static Engine::Button* FindButton(Engine::Scene& scene, const std::string& path, std::string* error);
    static Engine::TextLabel* FindLabel(Engine::Scene& scene, const std::string& path, std::string* error);
    // Pointer down, pointer up and click on an active, interactable button.
    static bool Press(Engine::Scene& scene, const std::string& path, std::string* error);
    // The button at `path` when a finger could press it now; otherwise null with *error
    // ("the button at PATH is not interactable (why)").
    static Engine::Button* FindPressable(Engine::Scene& scene, const std::string& path, std::string* error);
    // A finger going down on the button and staying on it, and lifting again: pointer up,
    // then a click if the button is still interactable.
    static void PointerDown(Engine::Button& button);
    static void PointerUp(Engine::Button& button);
    // Why a finger could not press the button now: "" when it could, otherwise what stops
    // it ("not shown, switched off: its parent PATH", "its own interactable flag is off",
    // "its group UI/... is not interactable").
    static std::string WhyNotInteractable(const Engine::Button& button);
    // Whether the object at `path` is shown, that is active with all its parents; when it
    // is not, *why says which object is switched off ("itself" or "its parent PATH").
    static bool IsActive(Engine::GameObject& object, std::string* why);
};

} // namespace App

#include "app/ScenePaths.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace App {

namespace {
Engine::GameObject* FindObject(Engine::Scene& scene, const std::string& path, std::string* error)
{
    Engine::GameObject* object = scene.Find(path);
    if (object == nullptr)
        *error = "nothing at the scene path " + path;
    return object;
}
} // namespace

Engine::Button* ScenePaths::FindButton(Engine::Scene& scene, const std::string& path, std::string* error)
{
    Engine::GameObject* object = FindObject(scene, path, error);
    if (object == nullptr)
        return nullptr;
    auto* button = object->GetComponent<Engine::Button>();
    if (button == nullptr)
        *error = path + " is not a button";
    return button;
}

Engine::TextLabel* ScenePaths::FindLabel(Engine::Scene& scene, const std::string& path, std::string* error)
{
    Engine::GameObject* object = FindObject(scene, path, error);
    if (object == nullptr)
        return nullptr;
    auto* label = object->GetComponent<Engine::TextLabel>();
    if (label == nullptr)
        *error = path + " has no text label";
    return label;
}

bool ScenePaths::Press(Engine::Scene& scene, const std::string& path, std::string* error)
{
    Engine::Button* button = FindButton(scene, path, error);
    if (button == nullptr)
        return false;
    if (!button->gameObject().activeInHierarchy()) {
        *error = "the button " + path + " is not shown";
        return false;
    }
    if (!button->IsInteractable()) {
        *error = "the button " + path + " cannot be pressed now (not interactable)";
        return false;
    }
    button->NotifyPointerDown();
    button->NotifyPointerUp();
    button->NotifyClick();
    return true;
}

} // namespace App

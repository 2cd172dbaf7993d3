#include "scene/GameScene.h"

#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "scene/DemoOrb.h"

#include <string>

using namespace Engine;

namespace GameScene {

namespace {
void Build(Scene& scene)
{
    GameObject& field = scene.CreateObject("PlayField");
    for (int i = 0; i < 12; ++i) {
        GameObject& orb = scene.CreateObject("Orb" + std::to_string(i), &field.transform());
        orb.AddComponent<DemoOrb>();
    }
}
} // namespace

void Register() { SceneRegistry::Register(Name, Build); }

} // namespace GameScene

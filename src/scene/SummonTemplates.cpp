#include "scene/SummonTemplates.h"

#include "platform/GameObject.h"

using namespace Engine;

// The summoned balls come with their own classes; until then a template makes a bare root.
Template SummonTemplates::For(const SummonData& /*data*/, IAudioManager* /*audio*/)
{
    return [](Scene& scene, Transform* parent) -> GameObject& { return scene.CreateObject("SummonedBall", parent); };
}

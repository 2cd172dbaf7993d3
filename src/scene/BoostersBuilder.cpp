#include "scene/BoostersBuilder.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "rewards/BoosterManager.h"
#include "scene/GameSceneParts.h"

using namespace Engine;

BoosterManager& BoostersBuilder::Build(const GameSceneParts& parts)
{
    return parts.scene->CreateObject("BoosterManager").AddComponent<BoosterManager>();
}

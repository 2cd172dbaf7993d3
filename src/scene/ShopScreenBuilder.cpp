#include "scene/ShopScreenBuilder.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "rewards/DailyRewardManager.h"
#include "scene/GameSceneParts.h"

using namespace Engine;

DailyRewardManager& ShopScreenBuilder::Build(const GameSceneParts& parts)
{
    return parts.scene->CreateObject("DailyRewardManager").AddComponent<DailyRewardManager>();
}

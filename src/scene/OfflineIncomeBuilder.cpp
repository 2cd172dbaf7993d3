#include "scene/OfflineIncomeBuilder.h"

#include "content/GameContent.h"
#include "economy/OfflineIncomeManager.h"
#include "platform/Scene.h"
#include "scene/GameSceneParts.h"

OfflineIncomeManager& OfflineIncomeBuilder::Build(const GameSceneParts& parts)
{
    auto& manager = parts.scene->CreateObject("OfflineIncomeManager").AddComponent<OfflineIncomeManager>();
    manager.SetIdleIncomeHoursBase(2.0f);
    return manager;
}

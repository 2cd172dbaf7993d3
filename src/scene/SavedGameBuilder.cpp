#include "scene/SavedGameBuilder.h"

#include "content/GameContent.h"
#include "economy/PlayerManager.h"
#include "modules/ModuleManager.h"
#include "platform/Scene.h"
#include "save/PlayerData.h"
#include "scene/GameSceneParts.h"

PlayerData& SavedGameBuilder::Build(const GameSceneParts& parts)
{
    auto& data = parts.scene->CreateObject("PlayerData").AddComponent<PlayerData>();
    data.BallKindCount = static_cast<int>(parts.content->Balls.size());
    data.CoinModuleLevelCount = ModuleManager::CoinModuleLevelSize();
    parts.players->m_PlayerData = &data;
    return data;
}

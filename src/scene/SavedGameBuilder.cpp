/*
 * Creates the PlayerData component on its own object and copies into it the manager pointers
 * gathered in `parts`, then links the player manager back to it. The scene, resources, players and
 * content pointers must be set beforehand, since they are dereferenced here without a check.
 */
#include "scene/SavedGameBuilder.h"

#include "content/GameContent.h"
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "interface/Options.h"
#include "modules/ModuleManager.h"
#include "monetization/AdOfferManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "save/PlayerData.h"
#include "scene/GameSceneParts.h"

PlayerData& SavedGameBuilder::Build(const GameSceneParts& parts)
{
    auto& data = parts.scene->CreateObject("PlayerData").AddComponent<PlayerData>();
    data.m_BallManager = parts.balls;
    data.m_LevelManager = parts.levels;
    data.m_ResourceManager = parts.resources;
    data.m_UIManager = parts.ui;
    data.m_Tutorial = parts.tutorial;
    data.m_CardManager = parts.cards;
    data.m_PerkManager = parts.perks;
    data.m_ModuleManager = parts.modules;
    // Both fields receive the same object, as one player manager fills both roles.
    data.m_PlayerLevelManager = parts.players;
    data.m_PlayerManager = parts.players;
    data.m_AchievementManager = parts.achievements;
    data.m_StatisticsManager = parts.resources->m_StatisticsManager;
    data.m_AudioManager = parts.audio;
    // The cast yields null when the stored object is not an AdOfferManager.
    data.m_AdOfferManager = dynamic_cast<AdOfferManager*>(parts.players->m_AdOfferManager);
    data.m_IAPStoreManager = parts.resources->m_IAPStoreManager;
    // Without an "Options" object in the scene, m_Options keeps its initial value.
    if (Engine::GameObject* options = parts.scene->Find("Options"))
        data.m_Options = options->GetComponent<Options>();
    data.m_PiggyBank = parts.piggyBank;
    data.BallKindCount = static_cast<int>(parts.content->Balls.size());
    data.CoinModuleLevelCount = ModuleManager::CoinModuleLevelSize();
    parts.players->m_PlayerData = &data;
    return data;
}

#pragma once
// The saved game's loader for a scene that a test builds by hand: a PlayerData made as the
// scene's last object and wired to whichever of its managers the scene has, so that they
// load the store as in the game. The loader skips the steps of the managers it lacks. Call
// it after every manager of the scene is made; it wakes with the scene's other objects (or
// at once, in a scene that is already running).
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "interface/AudioManager.h"
#include "interface/UIManager.h"
#include "items/CardManager.h"
#include "items/PerkManager.h"
#include "modules/ModuleManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "playfield/LevelManager.h"
#include "rewards/AchievementManager.h"
#include "rewards/PiggyBank.h"
#include "roster/BallManager.h"
#include "save/PlayerData.h"
#include "tutorial/Tutorial.h"

namespace TestSupport {

template <class T>
T* FindInScene(const Engine::Scene& s)
{
    for (Engine::GameObject* root : s.RootObjects())
        if (T* found = root->GetComponentInChildren<T>(true))
            return found;
    return nullptr;
}

inline PlayerData& AddSavedGame(Engine::Scene& s)
{
    s.BeginConstruction();
    auto& data = s.CreateObject("PlayerData").AddComponent<PlayerData>();
    data.m_BallManager = FindInScene<Vantor::Gameplay::Balls::BallManager>(s);
    data.m_LevelManager = FindInScene<LevelManager>(s);
    data.m_ResourceManager = FindInScene<ResourceManager>(s);
    data.m_UIManager = FindInScene<UIManager>(s);
    data.m_Tutorial = FindInScene<Tutorial>(s);
    data.m_CardManager = FindInScene<CardManager>(s);
    data.m_PerkManager = FindInScene<PerkManager>(s);
    data.m_ModuleManager = FindInScene<ModuleManager>(s);
    data.m_PlayerLevelManager = FindInScene<PlayerManager>(s);
    data.m_PlayerManager = data.m_PlayerLevelManager;
    data.m_AchievementManager = FindInScene<AchievementManager>(s);
    data.m_StatisticsManager = FindInScene<StatisticsManager>(s);
    data.m_AudioManager = FindInScene<AudioManager>(s);
    data.m_PiggyBank = FindInScene<PiggyBank>(s);
    if (data.m_BallManager != nullptr)
        data.BallKindCount = static_cast<int>(data.m_BallManager->BallData.size());
    data.CoinModuleLevelCount = ModuleManager::CoinModuleLevelSize();
    s.EndConstruction();
    return data;
}

} // namespace TestSupport

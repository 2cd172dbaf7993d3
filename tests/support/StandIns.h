#pragma once
// Stand-ins for the collaborators that a test scene built by hand leaves out: the managers
// trust their wiring (the game's scene builder checks it), so a test that cares about one
// manager gives the others it calls a bare real one. The tutorial stand-in is completed,
// so it never steps in.
#include "economy/PlayerManager.h"
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "interface/UIManager.h"
#include "modules/ModuleManager.h"
#include "monetization/IAPStoreManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "rewards/AchievementManager.h"
#include "tutorial/Tutorial.h"

#include <string>

namespace TestSupport {

template <class T>
T& StandIn(Engine::Scene& s, const char* name)
{
    return s.CreateObject(std::string("StandIn") + name).AddComponent<T>();
}

// Fills every reference of `resources` that is still empty.
inline void WireEconomyStandIns(Engine::Scene& s, ResourceManager& resources)
{
    if (resources.m_StatisticsManager == nullptr)
        resources.m_StatisticsManager = &StandIn<StatisticsManager>(s, "StatisticsManager");
    if (resources.m_PlayerManager == nullptr) {
        resources.m_PlayerManager = &StandIn<PlayerManager>(s, "PlayerManager");
        resources.m_PlayerManager->m_ResourceManager = &resources;
    }
    if (resources.m_UIManager == nullptr)
        resources.m_UIManager = &StandIn<UIManager>(s, "UIManager");
    if (resources.m_Tutorial == nullptr) {
        resources.m_Tutorial = &StandIn<Tutorial>(s, "Tutorial");
        resources.m_Tutorial->TutorialIsCompleted = true;
    }
    if (resources.m_AchievementManager == nullptr)
        resources.m_AchievementManager = &StandIn<AchievementManager>(s, "AchievementManager");
    if (resources.m_ModuleManager == nullptr)
        resources.m_ModuleManager = &StandIn<ModuleManager>(s, "ModuleManager");
    if (resources.m_IAPStoreManager == nullptr)
        resources.m_IAPStoreManager = &StandIn<Vantor::Core::Monetization::IAPStoreManager>(s, "IAPStoreManager");
}

} // namespace TestSupport

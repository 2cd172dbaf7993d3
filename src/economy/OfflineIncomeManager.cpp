#include "economy/OfflineIncomeManager.h"

#include "economy/ResourceManager.h"
#include "foundation/ModifierManager.h"
#include "foundation/SavedKeys.h"
#include "foundation/TimeManager.h"
#include "foundation/TimeSystem.h"
#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "interface/Popup_Offline_Income.h"
#include "monetization/IVideoAdManager.h"
#include "platform/Log.h"
#include "playfield/LevelManager.h"
#include "tutorial/ITutorial.h"

#include <algorithm>
#include <cmath>

void OfflineIncomeManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("OfflineIncomeManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("OfflineIncomeManager", "m_UIManager", m_UIManager);
    wiring.Require("OfflineIncomeManager", "m_VideoAdManager", m_VideoAdManager);
    wiring.Require("OfflineIncomeManager", "m_TimeManager", m_TimeManager);
    wiring.Require("OfflineIncomeManager", "m_Tutorial", m_Tutorial);
    wiring.Require("OfflineIncomeManager", "m_LevelManager", m_LevelManager);
    wiring.Require("OfflineIncomeManager", "m_Popup_OfflineIncome", m_Popup_OfflineIncome);
}

void OfflineIncomeManager::OnEnable() { m_PublishedStats.Publish(*this); }

void OfflineIncomeManager::Start()
{
    ModifierManager::CalculateStat(m_IdleIncomeHours);
    ShowOfflineIncome();
}

void OfflineIncomeManager::OnApplicationFocus(bool hasFocus)
{
    if (!hasFocus)
        return;
    // Bonuses may have come or gone since the start (and a window may be focused before it).
    ModifierManager::CalculateStat(m_IdleIncomeHours);
    ShowOfflineIncome();
}

float OfflineIncomeManager::MinutesSinceStamp()
{
    return static_cast<float>(TimeSystem::GetTimeDifferenceInSeconds(SavedKeys::LastSaveTime.name())) / 60.0f;
}

void OfflineIncomeManager::ShowOfflineIncome()
{
    // A scene that holds only the stat (no popup to open) measures nothing.
    if (m_Popup_OfflineIncome == nullptr || m_Tutorial == nullptr || m_UIManager == nullptr)
        return;
    const float minutes = MinutesSinceStamp();
    if (!IsReady) {
        // An offer is open: the game was left again meanwhile. The offer stands on the longer
        // of the two absences, so a glance away never shrinks it (the clock set back while
        // away never makes it negative), and the popup shows what the take button pays.
        if (minutes > m_MinutesAway) {
            m_MinutesAway = minutes;
            m_MinutesSinceLastLogin = minutes;
            const float income = CalculateOfflineIncome();
            m_Popup_OfflineIncome->ShowAbsence(m_MinutesAway, m_MinutesSinceLastLogin);
            m_Popup_OfflineIncome->ShowAmount(income);
        }
        return;
    }
    m_MinutesAway = minutes;
    m_MinutesSinceLastLogin = minutes;
    // A negative absence (the clock set back, a stamp from the future) never reaches it.
    if (minutes < m_MinMinsToTrigger || !m_Tutorial->TutorialIsCompleted)
        return;
    const float income = CalculateOfflineIncome();
    Engine::Debug::Log("Offline Income = " + m_UIManager->formatter().General(income));
    m_Popup_OfflineIncome->ShowAbsence(m_MinutesAway, m_MinutesSinceLastLogin);
    m_Popup_OfflineIncome->OfferDouble(m_VideoAdManager->IsVideoAvailable());
    m_Popup_OfflineIncome->ShowOfflineIncome(income);
    IsReady = false;
}

float OfflineIncomeManager::CapMinutes() const
{
    const float hours = m_IdleIncomeHours.CalculatedValue;
    return std::isfinite(hours) && hours > 0.0f ? hours * 60.0f : 0.0f;
}

float OfflineIncomeManager::CalculateOfflineIncome()
{
    const float cap = CapMinutes();
    if (m_MinutesSinceLastLogin > cap)
        m_MinutesSinceLastLogin = cap;
    const float minutes = std::max(m_MinutesSinceLastLogin, 0.0f);
    const float income = m_IncomeBase * minutes * static_cast<float>(m_LevelManager->Level);
    // The default rounding mode: to the nearest, a tie to the even number.
    const float rounded = std::nearbyint(income);
    return std::isfinite(rounded) && rounded > 0.0f ? rounded : 0.0f;
}

void OfflineIncomeManager::ClaimOfflineIncome(bool doubled)
{
    // The button may be pressed again while the popup shrinks away: one offer pays once.
    if (IsReady)
        return;
    const float amount = CalculateOfflineIncome();
    m_ResourceManager->AddMoney(doubled ? 2.0f * amount : amount, true);
    m_Popup_OfflineIncome->HidePopup();
    IsReady = true;
    // The absence is paid: counted from here, a crash before the next focus loss or quit
    // cannot offer it again.
    m_TimeManager->SaveCurrentTime();
}

void OfflineIncomeManager::ShowVideoAd()
{
    if (IsReady || !m_VideoAdManager->IsVideoAvailable())
        return;
    m_VideoAdManager->ShowAd(IVideoAdManager::RewardedVideoType::OfflineIncome);
}

void OfflineIncomeManager::OfferAgain()
{
    // Left closed, the offer would stay open but out of reach until the game restarts, and
    // the coins of the absence would be lost.
    if (IsReady || m_Popup_OfflineIncome == nullptr)
        return;
    m_Popup_OfflineIncome->ShowAbsence(m_MinutesAway, m_MinutesSinceLastLogin);
    m_Popup_OfflineIncome->OfferDouble(m_VideoAdManager->IsVideoAvailable());
    m_Popup_OfflineIncome->ShowOfflineIncome(CalculateOfflineIncome());
}

#pragma once
// Pays coins for the time the player was away. One per scene. The absence is measured on
// the wall clock from the time stamp "CT" (saved at every focus loss, quit and prestige)
// when the scene starts and whenever the game regains focus; once it reaches the minimum,
// with the tutorial completed and no offer already open, the popup offers the coins the
// balls would have earned: the authored base per minute away per level number, the minutes
// capped by the idle-hours stat. The take button credits them through the coin gain; the
// double button asks for a rewarded video, which credits twice as much once watched.
//
// Players move the clock: an absence that reads negative (a clock set back, a stamp from
// the future) offers nothing and one beyond the cap counts as the cap, so no offer is ever
// negative or more than the cap pays. An offer taken stamps "CT" anew: a crash right after
// it does not offer the same absence again.
//
// Lifecycle: the scene builder wires the collaborators and the authored values; at enable
// the idle-hours stat is published, at start it is calculated and the absence measured.
// IsReady is true while no offer is open. Nothing is saved apart from "CT".
#include "foundation/IWired.h"
#include "foundation/PublishedStat.h"
#include "foundation/Stat.h"
#include "foundation/StatPublication.h"
#include "platform/Component.h"

class IUIManager;
class ITutorial;
class IVideoAdManager;
class LevelManager;
class Popup_Offline_Income;
class ResourceManager;
class TimeManager;

class OfflineIncomeManager : public Engine::Component, public IWired {
public:
    static constexpr PublishedStat IdleIncomeHours{StatEffect::e_StatType::IdleIncomeHours};

    void CheckWiring(Wiring& wiring) const override;

    ResourceManager* m_ResourceManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    IVideoAdManager* m_VideoAdManager = nullptr;
    TimeManager* m_TimeManager = nullptr;
    ITutorial* m_Tutorial = nullptr;
    LevelManager* m_LevelManager = nullptr;

    float m_IncomeBase = 0.0f;             // authored: coins per minute away per level number
    float m_MinutesSinceLastLogin = 0.0f;  // the absence as last measured (and capped)
    float m_MinMinsToTrigger = 0.0f;       // authored: the shortest absence that is offered
    bool IsReady = true;                   // no offer open

    Popup_Offline_Income* m_Popup_OfflineIncome = nullptr;

    // Authored base value.
    void SetIdleIncomeHoursBase(float value) { m_IdleIncomeHours.BaseValue = value; }
    const Stat& idleIncomeHours() const { return m_IdleIncomeHours; }

    // Measures the absence since "CT" and opens the offer when it is due.
    void ShowOfflineIncome();
    // The coins for the measured absence, capped: base × minutes × level in 32-bit floats,
    // rounded to the nearest whole number, a tie to the even one. Never negative.
    float CalculateOfflineIncome();
    // Credits the open offer (twice over when `doubled`) and closes it; nothing without one.
    void ClaimOfflineIncome(bool doubled);
    // The double button: asks the video manager for the video of the offline income.
    void ShowVideoAd();
    // The double button's video was skipped or failed: the popup, hidden for the video,
    // opens again on the same offer, so its coins can still be taken. Nothing without one.
    void OfferAgain();

    // The cap on the counted absence, in minutes (the idle-hours stat; 0 when it is not a
    // sane number of hours).
    float CapMinutes() const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    // The minutes since "CT" on the wall clock: negative when the stamp lies ahead.
    static float MinutesSinceStamp();

    Stat m_IdleIncomeHours;
    StatPublication m_PublishedStats{{IdleIncomeHours, &m_IdleIncomeHours}};
    float m_MinutesAway = 0.0f; // uncapped, for the popup's "away" line
};

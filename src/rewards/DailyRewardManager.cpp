/*
 * Decides once at start whether a daily reward can be claimed, pays it when asked, and keeps a
 * countdown text current while it cannot be claimed. CheckAndShowDailyReward compares today's UTC
 * day with the saved one and sets the button; ClaimDailyReward and SetClaimable change that same
 * button later. RefreshNextRewardLine reads the button's state to choose between hiding and
 * filling the text, so each of them sets the button before refreshing.
 */
#include "rewards/DailyRewardManager.h"

#include "economy/ResourceManager.h"
#include "foundation/SavedKeys.h"
#include "foundation/TimeManager.h"
#include "foundation/TimeSystem.h"
#include "foundation/Wiring.h"
#include "interface/DisplaySettings.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "tutorial/ITutorial.h"

#include <algorithm>
#include <chrono>

using namespace Engine;

namespace {
constexpr int c_ShopScreen = 3;
constexpr float c_MarkScale = 1.25f;
constexpr float c_MarkAtStart = 0.1f;
constexpr float c_MarkAtClaim = 0.15f;
constexpr std::int64_t c_SecondsPerDay = 86400;
} // namespace

int DailyRewardManager::UtcDay(WallClock::TimePoint instant)
{
    using namespace std::chrono;
    // Flooring rounds towards the past, so one second before the epoch is day -1; a plain
    // truncating cast would put it on day 0 with the day after.
    return static_cast<int>(floor<days>(instant).time_since_epoch().count());
}

std::string DailyRewardManager::NextRewardLine(WallClock::TimePoint now, int readyDay, int startDay)
{
    using namespace std::chrono;
    // The next start after this midnight finds a new day later than the last ready one.
    const std::int64_t nextDay = static_cast<std::int64_t>(std::max(readyDay, startDay)) + 1;
    const std::int64_t nowSeconds = floor<seconds>(now).time_since_epoch().count();
    // With both days at 100 and the clock at 18:47:30 on day 100, nextDay is 101 and 18750 seconds
    // are left. Rounded up that is 313 minutes, shown as "5h 13m".
    const std::int64_t left = nextDay * c_SecondsPerDay - nowSeconds;
    // The day is tested only in Start, so a game left running past the midnight cannot make the
    // reward ready by itself, and a countdown would turn negative.
    if (left <= 0)
        return "A new reward comes with the next start";
    const std::int64_t minutes = (left + 59) / 60; // never "0m" while time is left
    const std::int64_t days = minutes / (24 * 60);
    const std::int64_t hours = minutes / 60 % 24;
    std::string line = "Next reward in ";
    // From a full day up the minutes are dropped: 1500 minutes read "1d 1h". Ten seconds after
    // midnight, 86390 seconds round up to 1440 minutes and read "1d 0h".
    if (days > 0)
        return line + std::to_string(days) + "d " + std::to_string(hours) + "h";
    if (hours > 0)
        line += std::to_string(hours) + "h ";
    return line + std::to_string(minutes % 60) + "m";
}

void DailyRewardManager::Start() { CheckAndShowDailyReward(); }

void DailyRewardManager::CheckAndShowDailyReward()
{
    m_StartDay = UtcDay(TimeSystem::CurrentTime());
    m_ReadyDay = SavedKeys::DailyRewardDay.Get();
    // The day test answers once per scene and has already recorded today; a day no later
    // than the last ready one is the clock set back, which earns nothing.
    const bool ready = m_TimeManager->IsNewDay && (m_StartDay > m_ReadyDay || !PlayerPrefs::HasKey(SavedKeys::DailyRewardDay.name()));
    // Without a saved day the new-day test alone decides, whatever Get returned for the missing
    // key.
    DailyRewardButton->SetInteractable(ready);
    if (!ready) {
        ShowClaimedMark(c_MarkAtStart, false);
        RefreshNextRewardLine();
        return;
    }
    DailyRewardIsReady = true;
    // Kept in step with the day saved below, so that after the claim the countdown runs to the
    // midnight after today.
    m_ReadyDay = m_StartDay;
    m_UIManager->UpdateButtonNotifications(c_ShopScreen, false);
    SavedKeys::DailyRewardReady.Set(1);
    // The day is saved when the reward becomes ready, not when it is claimed, so a second start on
    // the same day fails the "later than" comparison.
    SavedKeys::DailyRewardDay.Set(m_StartDay);
    RefreshNextRewardLine();
}

// Everything the claim changes on disk (the gems, their lifetime count, "DRR") is written
// in this frame, so the store's end-of-frame transaction keeps all of it or none.
void DailyRewardManager::ClaimDailyReward()
{
    m_ResourceManager->AddGems(static_cast<float>(DailyRewardGemValue), true);
    DailyRewardIsReady = false;
    ClaimedThisRun = true;
    SavedKeys::DailyRewardReady.Set(0);
    DailyRewardButton->SetInteractable(false);
    ShowClaimedMark(c_MarkAtClaim, true);
    RefreshNextRewardLine();
    using Objective = TutorialStep::e_Objective;
    // The tutorial moves on only if it is still running and its present phase is the one for this
    // claim; a claim at another time leaves it where it is.
    if (!m_Tutorial->TutorialIsCompleted && m_Tutorial->CompareTutorialPhase(Objective::ClaimDailyReward))
        m_Tutorial->TutorialSequence(1.0f);
}

void DailyRewardManager::SetClaimable(bool interactable)
{
    DailyRewardButton->SetInteractable(interactable);
    if (interactable) {
        // The mark of an earlier claim makes way for the button.
        Tweens::Service().Kill(DailyRewardImageClaimed->gameObject());
        // The tween has to be stopped before this, since one still running would write its own
        // scale over the zero.
        DailyRewardImageClaimed->transform().SetLocalScale(0.0f);
    } else {
        ShowClaimedMark(c_MarkAtStart, false);
    }
    RefreshNextRewardLine();
}

void DailyRewardManager::ShowClaimedMark(float seconds, bool bounce)
{
    Transform& mark = DailyRewardImageClaimed->transform();
    TweenService& tweens = Tweens::Service();
    // Drops an earlier tween on the mark so that two never drive its scale together. This comes
    // before the reduced motion branch, whose directly set end scale would otherwise be
    // overwritten too.
    tweens.Kill(mark.gameObject());
    if (DisplaySettings::Current().ReducedMotion) {
        mark.SetLocalScale(c_MarkScale);
        return;
    }
    Tween& tween = tweens.Scale(mark, c_MarkScale, seconds);
    if (bounce)
        tween.SetEase(Ease::InBounce);
}

void DailyRewardManager::Update() { RefreshNextRewardLine(); }

void DailyRewardManager::RefreshNextRewardLine()
{
    if (NextRewardText == nullptr)
        return;
    const bool claimable = DailyRewardButton->interactable();
    NextRewardText->gameObject().SetActive(!claimable);
    if (claimable)
        return;
    std::string line = NextRewardLine(TimeSystem::CurrentTime(), m_ReadyDay, m_StartDay);
    // Update gets here every frame while the text shows, but the wording changes about once a
    // minute, so SetText is called only on a difference. m_Line starts empty and NextRewardLine
    // never returns an empty string, so the first text always goes through.
    if (line != m_Line) {
        m_Line = std::move(line);
        NextRewardText->SetText(m_Line);
    }
}

void DailyRewardManager::CheckWiring(Wiring& wiring) const
{
    // NextRewardText is not required here because RefreshNextRewardLine accepts null; the six
    // below are used without a null check.
    wiring.Require("DailyRewardManager", "m_UIManager", m_UIManager);
    wiring.Require("DailyRewardManager", "m_ResourceManager", m_ResourceManager);
    wiring.Require("DailyRewardManager", "m_Tutorial", m_Tutorial);
    wiring.Require("DailyRewardManager", "m_TimeManager", m_TimeManager);
    wiring.Require("DailyRewardManager", "DailyRewardButton", DailyRewardButton);
    wiring.Require("DailyRewardManager", "DailyRewardImageClaimed", DailyRewardImageClaimed);
}

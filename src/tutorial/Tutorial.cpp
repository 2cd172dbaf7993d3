/*
 * Runs the phases as a loop. A report enters TutorialSequence, which redraws the frame, runs the
 * phase's beginning actions once and, at the target, starts PhaseTransition; its coroutine waits,
 * saves the next index and reports 0 to show the new phase. TutorialIsReady is the gate between
 * them: it is shut while a transition waits, and a report for a listed phase is then only
 * remembered. An index past the last phase ends the loop in TutorialCompleted.
 */
#include "tutorial/Tutorial.h"

#include "content/BoosterData.h"
#include "content/SpriteData.h"
#include "economy/StatisticsManager.h"
#include "foundation/SavedKeys.h"
#include "interface/DisplaySettings.h"
#include "interface/IUIManager.h"
#include "interface/Popup.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "rewards/AchievementManager.h"
#include "rewards/BoosterManager.h"

#include <algorithm>
#include <cstddef>

namespace {
constexpr float c_FrameTweenSeconds = 0.2f;
constexpr int c_ScreenButtons = 6; // the bottom bar's buttons, the locked ones among them
const char* const c_ObjectiveCompleted = "Objective Completed!";
} // namespace

bool Tutorial::CompareTutorialPhase(TutorialStep::e_Objective objective) const
{
    // A negative phase wraps to a huge index here; the check below refuses it before the list is
    // read.
    const auto phase = static_cast<std::size_t>(TutorialPhase);
    if (TutorialIsCompleted || TutorialPhase < 0 || phase >= TutorialObjectives.size())
        return false;
    const TutorialStep* step = TutorialObjectives[phase];
    return step != nullptr && step->Objective == objective;
}

void Tutorial::TutorialSequence(float currentProgress)
{
    LastReportedProgress = currentProgress;
    // With nine phases the last index is 8, so the transition out of it arrives here with 9 and
    // completes the tutorial. The list may be indexed only after this test.
    if (TutorialPhase >= static_cast<int>(TutorialObjectives.size())) {
        TutorialCompleted();
        return;
    }
    if (!TutorialIsReady || TutorialIsCompleted || TutorialPhase < 0)
        return;
    const auto phase = static_cast<std::size_t>(TutorialPhase);
    const TutorialStep& step = *TutorialObjectives[phase];
    float progress = currentProgress;
    if (step.HasCounter)
        ShowCounterText(step, progress);
    else
        SetFrameText(step.ObjectiveText);
    SetFrameIcon(GetSprite(step.Sprites));

    // The flags live in memory only: later reports of this run skip the beginning actions, but a
    // saved phase runs them again after a restart.
    if (phase < OnObjectiveStartEventFired.size() && !OnObjectiveStartEventFired[phase]) {
        OnTutorialStepBeginning(step.Objective);
        OnObjectiveStartEventFired[phase] = true;
        // What was done before the phase began counts towards it at once.
        const float already = CurrentProgress(step.Objective);
        // With a target of 10 and 12 already held, a report of 0 becomes 12 here and completes the
        // phase within this same call.
        if (already > progress) {
            progress = already;
            LastReportedProgress = progress;
            if (step.HasCounter)
                ShowCounterText(step, progress);
        }
    }
    // The transition shuts the gate first, so a report made during the completion actions cannot
    // start a second transition.
    if (progress >= step.Requirement) {
        PhaseTransition(step.NextPhaseDelay);
        OnTutorialStepComplete(step.Objective);
    }
    // The frame opens once per phase; NextPhaseAfter clears the flag for the next one.
    if (!TutorialObjectiveShown) {
        ScaleFrame({1.0f, 1.0f, 0.0f}, 0.0f);
        TutorialObjectiveShown = true;
    }
}

void Tutorial::Start()
{
    // One flag per phase. TutorialSequence skips the beginning actions of an index that has no
    // flag.
    OnObjectiveStartEventFired.assign(TutorialObjectives.size(), false);
    if (TutorialIsCompleted)
        return;
    if (TutorialPhase > c_AchievementsPhase)
        RevealAchievementsButton();
    // Must come before the report of 0, which would otherwise be refused and leave the phase
    // unshown.
    TutorialIsReady = true;
    TutorialSequence(0.0f);
}

void Tutorial::DebugSkipTutorial()
{
    if (TutorialIsCompleted || TutorialObjectives.empty())
        return;
    for (int id = 0; id < c_ScreenButtons; ++id)
        if (m_UIManager != nullptr)
            m_UIManager->UnlockScreenButton(id);
    // Goes to the last phase and not past it, so that the ordinary transition takes the final
    // step, saves it and completes the tutorial. The completion actions of the phases jumped over
    // do not run.
    TutorialPhase = static_cast<int>(TutorialObjectives.size()) - 1;
    const TutorialStep& last = *TutorialObjectives.back();
    OnTutorialStepComplete(last.Objective);
    // A transition under way would step past the last phase once more.
    StopAllCoroutines();
    // The transition just stopped may have left the gate shut, and PhaseTransition does nothing
    // unless it is open.
    TutorialIsReady = true;
    PhaseTransition(last.NextPhaseDelay);
}

// The hints follow their targets themselves; nothing of the tutorial's own depends on the
// window's size.
void Tutorial::ResizeEvents() {}

void Tutorial::PhaseTransition(float delay)
{
    if (!TutorialIsReady)
        return; // a transition is already running
    TutorialIsReady = false;
    if (m_UIManager != nullptr)
        m_UIManager->HideAllScreens();
    // TutorialPhase still names the finished phase here; it rises only after the wait.
    if (m_StatisticsManager != nullptr)
        m_StatisticsManager->ResetTimeInTutorialPhase(TutorialPhase);
    if (m_SpriteData != nullptr)
        SetFrameIcon(m_SpriteData->Tick);
    SetFrameText(c_ObjectiveCompleted);
    // The tween waits out the same delay as the coroutine below, so the completed text stays in
    // view for that time before the frame starts to shut.
    ScaleFrame({0.0f, 1.0f, 1.0f}, delay);
    HideAllHints();
    // (An inactive tutorial cannot wait: it stays at this phase until the next start.)
    (void)StartCoroutine(NextPhaseAfter(delay));
}

Engine::Routine Tutorial::NextPhaseAfter(float delay)
{
    co_await Engine::WaitForSeconds(delay);
    // The frame has just begun to shut; it opens afresh for the next phase.
    if (m_TutorialFrame != nullptr) {
        // Without the kill, the shutting tween would keep pulling the width to 0 against the one
        // that opens the frame.
        Engine::Tweens::Service().Kill(*m_TutorialFrame);
        m_TutorialFrame->transform().SetLocalScale(Engine::Vector3{0.0f, 1.0f, 1.0f});
    }
    TutorialIsReady = true;
    TutorialObjectiveShown = false;
    TutorialPhase += 1;
    // Saved before the new phase is shown, so a game closed right after this resumes there. The
    // index past the last phase is saved too, which is how a later run knows the tutorial is over.
    SavedKeys::TutorialPhase.Set(TutorialPhase);
    if (TutorialPhase > c_AchievementsPhase)
        RevealAchievementsButton();
    TutorialSequence(0.0f);
}

void Tutorial::TutorialCompleted()
{
    // Celebrated once: a tutorial completed already (by an earlier run) stays quiet.
    if (TutorialIsCompleted)
        return;
    // Set before the popup and the booster, so that a report they cause returns without
    // celebrating again.
    TutorialIsCompleted = true;
    RevealAchievementsButton();
    if (m_UIManager != nullptr)
        m_UIManager->ShowPopup(static_cast<int>(Popup::PopupType::Tutorial_Completed));
    if (m_BoosterManager != nullptr)
        m_BoosterManager->ActivateBooster(BoosterData::BoosterType::CoinIncome);
    if (m_UIManager != nullptr)
        m_UIManager->ShowBallUnlockObject();
}

Engine::Sprite Tutorial::GetSprite(TutorialStep::e_Sprites sprite) const
{
    if (m_SpriteData == nullptr)
        return {};
    const SpriteData& art = *m_SpriteData;
    using S = TutorialStep::e_Sprites;
    switch (sprite) {
    case S::Coin: return art.Coin;
    case S::Gem: return art.Gem;
    case S::Star: return art.Star;
    case S::Ball: return art.Ball;
    case S::Block: return art.Block;
    case S::CriticalStrike: return art.CriticalStrike;
    case S::Info: return art.Info;
    case S::Level: return art.Level;
    case S::TransparentImage: return art.TransparentImage;
    case S::Inventory: return art.Inventory;
    case S::FirstBallUnlock: return art.NewBall;
    }
    // A value outside the listed ones gets the transparent picture, so the frame shows no icon.
    return art.TransparentImage;
}

void Tutorial::ShowHint(int hint, bool show)
{
    // Recorded before the range check, so a request for a hint that has no object yet is kept as
    // well.
    HintRequests[hint] = show;
    if (hint >= 0 && static_cast<std::size_t>(hint) < ShowTutorialHints.size() && ShowTutorialHints[static_cast<std::size_t>(hint)] != nullptr)
        ShowTutorialHints[static_cast<std::size_t>(hint)]->SetActive(show);
}

void Tutorial::HideAllHints()
{
    for (std::size_t i = 0; i < ShowTutorialHints.size(); ++i)
        ShowHint(static_cast<int>(i), false);
    // Requests can exist for hints the list does not hold yet. The loop above misses those, and
    // left true they would make a hint built later start out shown.
    for (auto& [hint, shown] : HintRequests)
        shown = false;
}

void Tutorial::ShowCounterText(const TutorialStep& step, float progress)
{
    // The progress is not capped at the requirement. Without a UI manager the text has no numbers.
    std::string text = step.ObjectiveText + " ";
    if (m_UIManager != nullptr)
        text += m_UIManager->formatter().RoundNumber(progress) + "/" + m_UIManager->formatter().General(step.Requirement);
    SetFrameText(text);
}

void Tutorial::SetFrameText(const std::string& text)
{
    if (m_TutorialObjectiveText != nullptr)
        m_TutorialObjectiveText->SetText(text);
}

void Tutorial::SetFrameIcon(const Engine::Sprite& sprite)
{
    if (m_ObjectiveIcon == nullptr)
        return;
    m_ObjectiveIcon->SetSprite(sprite);
    // The block picture is the blocks' white base, which the field tints per block; in the
    // frame it takes a block's violet, so the icon reads as a block and not a blank tile.
    const bool block = m_SpriteData != nullptr && sprite == m_SpriteData->Block;
    // White has to be set back explicitly, or the violet would stay on the icon of the next phase.
    m_ObjectiveIcon->SetColor(block ? Engine::Color{0.72f, 0.42f, 0.99f, 1.0f} : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void Tutorial::ScaleFrame(Engine::Vector3 scale, float delay)
{
    if (m_TutorialFrame == nullptr)
        return;
    Engine::Transform& frame = m_TutorialFrame->transform();
    const bool reduced = DisplaySettings::Current().ReducedMotion;
    if (reduced && delay <= 0.0f) {
        frame.SetLocalScale(scale);
        return;
    }
    // With reduced motion the frame still waits out the delay, then shuts at once.
    Engine::Tweens::Service().Scale(frame, scale, reduced ? 0.0f : c_FrameTweenSeconds).SetEase(Engine::Ease::OutQuart).SetDelay(delay);
}

void Tutorial::RevealAchievementsButton()
{
    if (m_AchievementManager != nullptr && m_AchievementManager->AchievementsButton != nullptr)
        m_AchievementManager->AchievementsButton->SetActive(true);
}

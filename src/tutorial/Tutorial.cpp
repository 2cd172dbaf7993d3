#include "tutorial/Tutorial.h"

#include "foundation/SavedKeys.h"
#include "platform/GameObject.h"

#include <cstddef>

bool Tutorial::CompareTutorialPhase(TutorialStep::e_Objective objective) const
{
    const auto phase = static_cast<std::size_t>(TutorialPhase);
    if (TutorialIsCompleted || TutorialPhase < 0 || phase >= TutorialObjectives.size())
        return false;
    const TutorialStep* step = TutorialObjectives[phase];
    return step != nullptr && step->Objective == objective;
}

void Tutorial::TutorialSequence(float currentProgress) { LastReportedProgress = currentProgress; }

void Tutorial::Awake()
{
    TutorialPhase = SavedKeys::TutorialPhase.Get();
    TutorialIsCompleted = TutorialPhase >= static_cast<int>(TutorialObjectives.size());
}

void Tutorial::Start() {}
void Tutorial::DebugSkipTutorial() {}
void Tutorial::ResizeEvents() {}
void Tutorial::PhaseTransition(float /*delay*/) {}
void Tutorial::TutorialCompleted() {}
Engine::Sprite Tutorial::GetSprite(TutorialStep::e_Sprites /*sprite*/) const { return {}; }
void Tutorial::OnTutorialStepBeginning(TutorialStep::e_Objective /*objective*/) {}
void Tutorial::OnTutorialStepComplete(TutorialStep::e_Objective /*objective*/) {}

void Tutorial::ShowHint(int hint, bool show)
{
    HintRequests[hint] = show;
    if (hint >= 0 && static_cast<std::size_t>(hint) < ShowTutorialHints.size() && ShowTutorialHints[static_cast<std::size_t>(hint)] != nullptr)
        ShowTutorialHints[static_cast<std::size_t>(hint)]->SetActive(show);
}

void Tutorial::HideAllHints()
{
    for (std::size_t i = 0; i < ShowTutorialHints.size(); ++i)
        ShowHint(static_cast<int>(i), false);
    for (auto& [hint, shown] : HintRequests)
        shown = false;
}

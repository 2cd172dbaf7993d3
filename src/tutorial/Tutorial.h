#pragma once
// The tutorial that leads a new player through its phases. One per scene. For now it knows
// its phases and the current one, answers which objective is current and keeps the latest
// progress reported to it; the objective frame, hints and phase transitions come later.
//
// Lifecycle: at wake the saved phase "T" is read, and the tutorial counts as completed once
// the phase is past the last objective (a game whose tutorial has no objectives yet has
// nothing to teach: it starts completed, and levels draw from every layout).
#include "content/TutorialStep.h"
#include "platform/Component.h"
#include "tutorial/ITutorial.h"

#include <map>
#include <vector>

namespace Engine {
class GameObject;
}

class Tutorial : public Engine::Component, public ITutorial {
public:
    // TutorialIsCompleted and TutorialPhase: see ITutorial.
    std::vector<const TutorialStep*> TutorialObjectives;

    // True if the tutorial is not completed and the current phase asks for `objective`.
    bool CompareTutorialPhase(TutorialStep::e_Objective objective) const override;
    // Reports progress to the current phase.
    void TutorialSequence(float currentProgress) override;

    // The progress of the latest report (what the objective frame will show).
    float LastReportedProgress = 0.0f;

    // The hint objects by index (pointers at the screen buttons and panels a step asks
    // for); they come with the tutorial's steps, so none are authored yet.
    std::vector<Engine::GameObject*> ShowTutorialHints;
    // Shows or hides hint `hint`: its object if it has one. The latest request of every
    // hint is kept, so the hints built later start as the screens left them.
    void ShowHint(int hint, bool show) override;
    std::map<int, bool> HintRequests;
    // Hides every hint (the prestige popup clears the screen of them when it opens).
    void HideAllHints();

protected:
    void Awake() override;
};

#pragma once
// What the managers that the tutorial watches call on it: whether it is over, whether the
// current phase asks for an objective, and the report of progress towards it. Tutorial is
// the one implementation; the managers below it hold it through this face.
#include "content/TutorialStep.h"

class ITutorial {
public:
    bool TutorialIsCompleted = false;
    // The index of the current phase (saved as "T"); the ball panels highlight their
    // buttons in the phase that teaches them.
    int TutorialPhase = 0;

    // True if the tutorial is not completed and the current phase asks for `objective`.
    virtual bool CompareTutorialPhase(TutorialStep::e_Objective objective) const = 0;
    // Reports progress to the current phase.
    virtual void TutorialSequence(float currentProgress) = 0;
    // Shows or hides the hint object `hint` (an index of the tutorial's hint list).
    virtual void ShowHint(int hint, bool show) = 0;

protected:
    ~ITutorial() = default;
};

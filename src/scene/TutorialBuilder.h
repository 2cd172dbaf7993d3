#pragma once
// The tutorial's look and wiring: the objective frame (text, counter, icon) over the play
// field, the numbered hints pointing at the controls the content names, the phases from the
// content, and the managers the tutorial reports to and reads. Runs after every other part
// of the scene, as the hints point at their controls. Static, no instances.
struct GameSceneParts;

class TutorialBuilder {
public:
    TutorialBuilder() = delete;
    static void Build(const GameSceneParts& parts);
};

#pragma once
// What the tutorial shows: the objective frame over the play field (text, counter, icon) and
// one hint per authored hint, a pointer with a few words at the control the content names.
// Static, no instances; called by the tutorial's builder once every screen stands.
struct GameSceneParts;
class Tutorial;

class TutorialViewsBuilder {
public:
    TutorialViewsBuilder() = delete;
    static void Build(const GameSceneParts& parts, Tutorial& tutorial);
};

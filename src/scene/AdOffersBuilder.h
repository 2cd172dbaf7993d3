#pragma once
// The timed ad offers: the offer box over the play field (at the right, above the skill
// bar), its popup, and the manager's authored values and collaborators. The manager itself
// was made with the prestige's (which dismisses its offer), the video manager beside it.
// Static, no instances; called once by the scene builder, after the videos' builder.
struct GameSceneParts;

class AdOffersBuilder {
public:
    AdOffersBuilder() = delete;
    static void Build(GameSceneParts& parts);
};

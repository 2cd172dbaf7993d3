#pragma once
// The drone events of the play field: the event manager with its spawn locations and
// roll data, the drone and transmute-wave templates, as the content authors them. For now
// nothing is built: drones come with their events.
// Static, no instances; called once by the scene builder.
struct GameSceneParts;

class DronesBuilder {
public:
    DronesBuilder() = delete;
    static void Build(GameSceneParts& parts);
};

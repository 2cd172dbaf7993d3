#pragma once
// The drone events of the play field: the event manager (at "EventManager") with its
// spawn locations, its parent of transmute waves and the roll columns of content/drones.toml,
// and the drone and transmute-wave templates (DroneTemplates). Fills parts.events.
// Static, no instances; called once by the scene builder.
struct GameSceneParts;
class EventManager;

class DronesBuilder {
public:
    DronesBuilder() = delete;
    static EventManager& Build(GameSceneParts& parts);
};

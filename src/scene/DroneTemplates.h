#pragma once
// The templates of the drone events, as the content authors them: the drone (a small
// saucer on the drones' layer with a circle a tap must touch, its body, its cargo icons
// and the self-destruct timer that ends it once it has left the field), the transmute wave
// (the ring picture that grows to its end scale) and the bursts of coins and gems where a
// drone was shot down, which remove themselves.
#include "platform/Scene.h"

struct DronesData;

class DroneTemplates {
public:
    DroneTemplates() = delete;
    // Drawn over the blocks and the balls.
    static constexpr int c_DroneOrder = 8;
    static constexpr int c_WaveOrder = 6;

    static Engine::Template Drone(const DronesData& data);
    static Engine::Template Transmute(const DronesData& data);
    static Engine::Template CoinsBurst();
    static Engine::Template GemsBurst();
};

#pragma once
// The frame-rate display of development builds: "FPS " and the average rate of the last
// quarter second of real time, as a whole number from 0 to 60.
//
// Lifecycle: at wake (when its object is first shown) it sets the engine's target frame
// rate to 60; every frame tick it adds the frame's rate and time, and every quarter second
// it shows the average and starts counting again.
#include "interface/NumberFormatter.h"
#include "platform/Component.h"

namespace Engine {
class TextLabel;
}

class FPSCounter : public Engine::Component {
public:
    Engine::TextLabel* m_AverageFPSDisplay = nullptr;

    static constexpr float c_ShowEvery = 0.25f; // seconds of real time
    static constexpr float c_MostShown = 60.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    float m_FPSTotal = 0.0f;
    float m_FramesPassed = 0.0f;
    float m_ElapsedTime = 0.0f;
    NumberFormatter m_Formatter;
};

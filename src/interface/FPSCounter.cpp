/*
 * Averages the frame rates of each quarter second and writes the result to its label, if it has
 * one.
 */
#include "interface/FPSCounter.h"

#include "platform/Time.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>

void FPSCounter::Awake() { Engine::Time::SetTargetFrameRate(60); }

void FPSCounter::Update()
{
    const float frame = Engine::Time::unscaledDeltaTime();
    if (frame <= 0.0f)
        return; // a frame that took no time has no rate
    // Rates are averaged, not times: frames of 0.01 and 0.1 seconds give (100 + 10) / 2 = 55.
    m_FPSTotal += 1.0f / frame;
    m_FramesPassed += 1.0f;
    m_ElapsedTime += frame;
    if (m_ElapsedTime < c_ShowEvery)
        return;
    const float average = std::clamp(m_FPSTotal / m_FramesPassed, 0.0f, c_MostShown);
    if (m_AverageFPSDisplay != nullptr)
        m_AverageFPSDisplay->SetText("FPS " + m_Formatter.Fixed(average, 0, false));
    m_FPSTotal = 0.0f;
    m_FramesPassed = 0.0f;
    m_ElapsedTime = 0.0f;
}

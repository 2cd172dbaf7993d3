/*
 * Blends a progress bar between two values by the share of time elapsed, giving up control until
 * the end of each frame.
 */
#include "interface/ProgressBarLerp.h"

#include "platform/Time.h"
#include "platform/ui/ProgressBar.h"

Engine::Routine ProgressBarLerp::UpdateProgressBar(float startValue, float endValue, float timer)
{
    float elapsed = 0.0f;
    while (elapsed < timer) {
        Slider->SetValue(startValue + (endValue - startValue) * (elapsed / timer));
        elapsed += Engine::Time::deltaTime();
        co_await Engine::WaitForEndOfFrame{};
    }
    // The loop runs only while time is left, so its last blend falls short of the end value.
    Slider->SetValue(endValue);
}

#pragma once
// Slides a progress bar from one value to another over a time, as a routine its caller
// starts (StartCoroutine(lerp.UpdateProgressBar(0.2f, 0.8f, 0.5f))): each frame the bar shows
// the straight blend for the time passed, and it ends on the end value. A time of 0 sets
// the end value at once.
//
// Lifecycle: the scene builder sets the bar; nothing runs until a caller starts the routine.
#include "platform/Component.h"
#include "platform/Routine.h"

namespace Engine {
class ProgressBar;
}

class ProgressBarLerp : public Engine::Component {
public:
    Engine::ProgressBar* Slider = nullptr;

    Engine::Routine UpdateProgressBar(float startValue, float endValue, float timer);
};

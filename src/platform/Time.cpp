/*
 * Passes the facade's reads and writes to the TimeState that s_State points at, narrowing its
 * doubles to float.
 */
#include "Time.h"

namespace Engine {

float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(State().time); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::timeScale() { return static_cast<float>(State().timeScale); }
// Negative scales are stored as 0, so -0.5 stops scaled time rather than reversing it.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
long long Time::frameCount() { return State().frameCount; }

} // namespace Engine

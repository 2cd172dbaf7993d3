/*
 * Maps a time fraction to progress with one formula per curve. Evaluate settles both ends first,
 * so a t at or beyond them never reaches a formula. Progress can leave the 0 to 1 range on the
 * way, as the back curves do, so callers must not assume it stays inside.
 */
#include "Ease.h"

#include <cmath>

namespace Engine::Easing {

namespace {
float OutBounce(float t)
{
    // n is d squared, so the first parabola reaches 1 at t = 1/d. Each later one is shifted to its
    // own low point, such as 0.75 at t = 1.5/d, and meets its neighbour at 1.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A triangle wave that runs 0 -> 1 -> 0 ... FlashCount times and ends at 1.
float Blink(float t)
{
    // At t = 0.25 the phase is 1.25: leg 1 is odd and falls, so the result is 0.75.
    const float phase = t * static_cast<float>(FlashCount);
    const float whole = std::floor(phase);
    const float part = phase - whole;
    const bool rising = static_cast<long>(whole) % 2 == 0;
    return rising ? part : 1.0f - part;
}
} // namespace

float Evaluate(Ease ease, float t)
{
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    constexpr float s = BackOvershoot;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::Unset:
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::OutQuart: {
        const float u = t - 1.0f;
        return 1.0f - u * u * u * u;
    }
    case Ease::InBack:
        return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
        // At t = 0.5, u is -0.5 and the result about 1.088, beyond the end value before it settles
        // back.
        const float u = t - 1.0f;
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
        const float s2 = s * 1.525f;
        float u = t * 2.0f;
        if (u < 1.0f)
            return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
        u -= 2.0f;
        return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
    }
    case Ease::InBounce:
        // OutBounce reversed in time and value, so the small bounces come first.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::Flash:
        return Blink(t);
    case Ease::InFlash:
        // Blinks that grow towards the end value.
        return Blink(t) * t;
    case Ease::OutFlash:
        // Full blinks at first that settle on the end value.
        return Blink(t) + (1.0f - Blink(t)) * t;
    }
    // Reached only by a value outside the enumerators, which then runs as linear.
    return t;
}

} // namespace Engine::Easing

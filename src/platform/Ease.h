#pragma once
// Easing curves for tweens: the common published equations (quadratic, quartic, back,
// bounce) and a flash curve that blinks between start and end while it runs. Each maps
// a time fraction t in [0, 1] to a progress value that starts at 0 and ends at 1.

namespace Engine {

enum class Ease {
    Unset, // the tween service's default (OutQuad)
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutQuart,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    Flash,
    InFlash,
    OutFlash,
};

namespace Easing {
inline constexpr Ease Default = Ease::OutQuad;
inline constexpr float BackOvershoot = 1.70158f;
// Number of blinks of the flash curves (odd, so that they end at the end value).
inline constexpr int FlashCount = 5;

float Evaluate(Ease ease, float t);
} // namespace Easing

} // namespace Engine

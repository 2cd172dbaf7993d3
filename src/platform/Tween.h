#pragma once
// One running animation of a value of a scene object (up to three floats: a position, a
// scale, an alpha, a font size) from its value at start to an end value, with an easing
// curve. Settings are chained right after creation:
//     tweens.Scale(t, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(2).OnComplete(done);
// The start value is read when the tween starts (after its delay) unless From() set it.
// A tween whose target object is gone ends silently, without its completion callback.
// Tweens are owned by the TweenService; the reference returned at creation is meant for
// chaining settings at once, not for keeping.
#include "Ease.h"

#include <array>
#include <functional>
#include <memory>

namespace Engine {

class TweenService;
class GameObject;

class Tween {
public:
    using Values = std::array<float, 3>;
    using Getter = std::function<Values()>;
    using Setter = std::function<void(const Values&)>;

    Tween(std::weak_ptr<void> life, const GameObject* target, Getter get, Setter set, Values end, int dims, float duration);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Yoyo loops: forward, then backward, ...; -1 plays for ever.
    Tween& SetLoops(int loops);
    // The end value is added to the value at start.
    Tween& SetRelative(bool relative = true);
    // The end value given at creation is applied now and becomes the start; the tween
    // then runs to the value the target had (plus, when relative, is added to it).
    Tween& From(bool relative = false);
    Tween& OnComplete(std::function<void()> callback);
    // Advance with real time instead of scaled time.
    Tween& SetUpdate(bool ignoreTimeScale);

    const GameObject* target() const { return m_Target; }

private:
    friend class TweenService;
    // Returns true once the tween has ended (completed, killed or its target gone).
    bool Advance(float scaledDelta, float unscaledDelta);
    void Apply(float progress);
    // Gone once freed, and already while it waits for the end of its frame to be freed.
    bool TargetGone() const;

    std::weak_ptr<void> m_Life;
    const GameObject* m_Target;
    Getter m_Get;
    Setter m_Set;
    Values m_Start{};
    Values m_End{};
    int m_Dims;
    float m_Duration;
    float m_Delay = 0.0f;
    double m_Elapsed = 0.0; // summed in double so whole-frame durations end on their frame
    int m_Loops = 1;
    Ease m_Ease = Ease::Unset;
    bool m_Relative = false;
    bool m_StartKnown = false; // From() fixed the start
    bool m_Started = false;
    bool m_IgnoreTimeScale = false;
    bool m_Killed = false;
    std::function<void()> m_OnComplete;
};

} // namespace Engine

/*
 * Animates up to three floats of a target, stepped once per call to Advance. The setters store
 * settings for later steps, while From also writes to the target at once. Advance adds time, waits
 * out the delay, captures the start value, then turns elapsed time into an eased progress that
 * Apply writes through the setter. A true result tells the caller to drop the tween.
 */
#include "Tween.h"

#include "GameObject.h"

#include <cmath>

namespace Engine {

Tween::Tween(std::weak_ptr<void> life, const GameObject* target, Getter get, Setter set, Values end, int dims,
             float duration)
    : m_Life(std::move(life)), m_Target(target), m_Get(std::move(get)), m_Set(std::move(set)), m_End(end),
      m_Dims(dims), m_Duration(duration < 0.0f ? 0.0f : duration)
{
}

bool Tween::TargetGone() const
{
    // The engine runs on one thread: whether the life token has expired is enough, with
    // no need to lock it (which takes and gives back a reference every frame).
    return m_Life.expired() || m_Target->IsDestroyed();
}

Tween& Tween::SetEase(Ease ease)
{
    m_Ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    m_Delay = seconds < 0.0f ? 0.0f : seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops)
{
    // Zero loops would give a total time of zero, so it counts as one; any negative count becomes
    // -1, endless.
    m_Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    m_Relative = relative;
    return *this;
}

// With a current value of 5 and an end of 2, the target jumps to 2 and runs to 5; when relative,
// it jumps to 7 and runs to 5.
Tween& Tween::From(bool relative)
{
    if (TargetGone())
        return *this;
    const Values current = m_Get();
    Values from = m_End;
    if (relative)
        for (int i = 0; i < m_Dims; ++i)
            from[i] = current[i] + m_End[i];
    m_Start = from;
    m_End = current;
    m_StartKnown = true;
    // The end is now absolute. Advance adds the start only while the start is unknown, so a later
    // SetRelative has no effect either.
    m_Relative = false;
    m_Set(m_Start);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    m_OnComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale)
{
    m_IgnoreTimeScale = ignoreTimeScale;
    return *this;
}

void Tween::Apply(float progress)
{
    // Starting from the current value keeps the components beyond m_Dims as the getter gave them.
    Values v = m_Get();
    for (int i = 0; i < m_Dims; ++i)
        v[i] = m_Start[i] + (m_End[i] - m_Start[i]) * progress;
    m_Set(v);
}

bool Tween::Advance(float scaledDelta, float unscaledDelta)
{
    // Durations that are a whole number of frames end on that frame despite rounding.
    constexpr double epsilon = 1e-6;
    if (m_Killed || TargetGone())
        return true;
    m_Elapsed += m_IgnoreTimeScale ? unscaledDelta : scaledDelta;
    if (!m_Started) {
        if (m_Elapsed + epsilon < m_Delay)
            return false;
        m_Started = true;
        // Time past the delay counts toward the animation: a delay of 0.5 reached at 0.52 starts
        // 0.02 in.
        m_Elapsed = m_Elapsed - m_Delay < 0.0 ? 0.0 : m_Elapsed - m_Delay;
        if (!m_StartKnown) {
            m_Start = m_Get();
            if (m_Relative)
                for (int i = 0; i < m_Dims; ++i)
                    m_End[i] += m_Start[i];
        }
    }

    const bool endless = m_Loops < 0;
    const double total = endless ? 0.0 : static_cast<double>(m_Duration) * m_Loops;
    if (!endless && (m_Duration <= 0.0f || m_Elapsed + epsilon >= total)) {
        // An even number of yoyo loops ends where it began.
        Apply(m_Loops % 2 == 0 ? 0.0f : 1.0f);
        if (m_OnComplete) {
            // Moved out before the call, so the tween no longer holds the callback while it runs.
            auto callback = std::move(m_OnComplete);
            m_OnComplete = nullptr;
            callback();
        }
        return true;
    }
    // Only endless tweens get here with no duration; they hold the end value and skip the division
    // below.
    if (m_Duration <= 0.0f) {
        Apply(1.0f);
        return false;
    }
    // With a duration of 2 and 2.5 elapsed, one loop is done and t is 0.25; loop 1 runs backward,
    // so the curve is read at 0.75.
    const double loops = std::floor((m_Elapsed + epsilon) / m_Duration);
    const double into = m_Elapsed - loops * m_Duration;
    // The epsilon can round the loop count up just before a boundary, which makes the remainder
    // slightly negative.
    const float t = static_cast<float>(into < 0.0 ? 0.0 : into / m_Duration);
    const bool forward = static_cast<long long>(loops) % 2 == 0;
    const Ease ease = m_Ease == Ease::Unset ? Easing::Default : m_Ease;
    Apply(Easing::Evaluate(ease, forward ? t : 1.0f - t));
    return false;
}

} // namespace Engine

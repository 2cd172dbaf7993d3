/*
 * Runs the listed callbacks in order, each on its own target, at once or after a positive delay.
 */
#include "interface/MultiAnimation.h"

#include "platform/GameObject.h"
#include "platform/TweenService.h"

namespace Vantor::Core::VFX {

void MultiAnimation::Play()
{
    if (m_Delay > 0.0f)
        StartCoroutine(PlayAfter(m_Delay));
    else
        PlayAll();
}

Engine::Routine MultiAnimation::PlayAfter(float delay)
{
    co_await Engine::WaitForSeconds(delay);
    PlayAll();
}

void MultiAnimation::PlayAll()
{
    for (const Animation& animation : m_Animations) {
        if (animation.target == nullptr || !animation.play)
            continue;
        // With a target listed twice, this also stops the tweens the first entry has just started
        // on it.
        Engine::Tweens::Service().Kill(*animation.target); // rewind: what still runs stops here
        animation.play(*animation.target);
    }
}

} // namespace Vantor::Core::VFX

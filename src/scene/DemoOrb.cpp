/*
 * Runs two independent motions on one transform, a scale tween and a coroutine of hops, both begun
 * in Start.
 */
#include "scene/DemoOrb.h"

#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TweenService.h"

using namespace Engine;

void DemoOrb::Start()
{
    Tweens::Service().Scale(transform(), 1.25f, 0.6f).SetEase(Ease::InOutQuad).SetLoops(-1);
    StartCoroutine(Wander());
}

Routine DemoOrb::Wander()
{
    PrefStore& prefs = scene().runtime().prefs();
    for (;;) {
        // Waiting comes first, so the orb rests for half a second before its first hop.
        co_await WaitForSeconds(0.5);
        const Vector2 target{Random::Range(-FieldHalfWidth, FieldHalfWidth),
                             Random::Range(-FieldHalfHeight, FieldHalfHeight)};
        // At 0.45 seconds the move fits inside the half second wait, so one hop is over before the
        // next begins.
        Tweens::Service().Move(transform(), target, 0.45f).SetEase(Ease::OutBack);
        prefs.SetInt("DemoHops", prefs.GetInt("DemoHops") + 1);
    }
}

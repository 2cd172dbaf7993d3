/*
 * Builds tweens over transform or component values and steps them together. Each creator wraps its
 * value in a getter and a setter and hands them to Add, which ties the tween to its owner's life
 * token. Advance steps the tweens present when it begins, then removes the ended ones in a second
 * pass. Completion callbacks may add or kill tweens during the first pass, so killing marks
 * entries rather than erasing them there.
 */
#include "TweenService.h"

#include "GameObject.h"
#include "Runtime.h"

#include <algorithm>
#include <cassert>

namespace Engine {

Tween& TweenService::Add(GameObject& owner, Tween::Getter get, Tween::Setter set, Tween::Values end, int dims,
                         float duration)
{
    // Each tween has its own allocation, so its address holds when the vector grows, even if a
    // callback adds tweens while this one is being advanced.
    m_Tweens.push_back(std::make_unique<Tween>(owner.LifeToken(), &owner, std::move(get), std::move(set), end, dims,
                                               duration));
    return *m_Tweens.back();
}

Tween& TweenService::Move(Transform& t, Vector2 end, float duration)
{
    // The lambdas keep a bare pointer. Tween checks that its target still exists before it calls
    // them, so the transform must belong to the object passed as owner.
    Transform* tr = &t;
    return Add(
        t.gameObject(), [tr] { Vector3 p = tr->position(); return Tween::Values{p.x, p.y, 0}; },
        [tr](const Tween::Values& v) { Vector3 p = tr->position(); tr->SetPosition({v[0], v[1], p.z}); },
        {end.x, end.y, 0}, 2, duration);
}

Tween& TweenService::MoveX(Transform& t, float end, float duration)
{
    Transform* tr = &t;
    return Add(
        t.gameObject(), [tr] { return Tween::Values{tr->position().x, 0, 0}; },
        [tr](const Tween::Values& v) { Vector3 p = tr->position(); p.x = v[0]; tr->SetPosition(p); }, {end, 0, 0}, 1,
        duration);
}

Tween& TweenService::MoveY(Transform& t, float end, float duration)
{
    Transform* tr = &t;
    // A single axis travels in slot 0, whichever axis it is. The others are read afresh on each
    // write, so MoveX and MoveY can run together on one transform.
    return Add(
        t.gameObject(), [tr] { return Tween::Values{tr->position().y, 0, 0}; },
        [tr](const Tween::Values& v) { Vector3 p = tr->position(); p.y = v[0]; tr->SetPosition(p); }, {end, 0, 0}, 1,
        duration);
}

Tween& TweenService::LocalMoveX(Transform& t, float end, float duration)
{
    Transform* tr = &t;
    return Add(
        t.gameObject(), [tr] { return Tween::Values{tr->localPosition().x, 0, 0}; },
        [tr](const Tween::Values& v) { Vector3 p = tr->localPosition(); p.x = v[0]; tr->SetLocalPosition(p); },
        {end, 0, 0}, 1, duration);
}

Tween& TweenService::Scale(Transform& t, float end, float duration)
{
    return Scale(t, Vector3{end, end, end}, duration);
}

Tween& TweenService::Scale(Transform& t, Vector3 end, float duration)
{
    Transform* tr = &t;
    return Add(
        t.gameObject(), [tr] { Vector3 s = tr->localScale(); return Tween::Values{s.x, s.y, s.z}; },
        [tr](const Tween::Values& v) { tr->SetLocalScale(Vector3{v[0], v[1], v[2]}); }, {end.x, end.y, end.z}, 3,
        duration);
}

Tween& TweenService::ScaleY(Transform& t, float end, float duration)
{
    Transform* tr = &t;
    return Add(
        t.gameObject(), [tr] { return Tween::Values{tr->localScale().y, 0, 0}; },
        [tr](const Tween::Values& v) { Vector3 s = tr->localScale(); s.y = v[0]; tr->SetLocalScale(s); },
        {end, 0, 0}, 1, duration);
}

// The owner alone decides when the tween stops for a lost target, so whatever `get` and `set`
// refer to must live as long as it does.
Tween& TweenService::Value(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float end,
                           float duration)
{
    return Add(
        owner, [get = std::move(get)] { return Tween::Values{get(), 0, 0}; },
        [set = std::move(set)](const Tween::Values& v) { set(v[0]); }, {end, 0, 0}, 1, duration);
}

// Marked tweens stay in the list, and in Count(), until a later removal pass.
void TweenService::Kill(const GameObject& owner)
{
    for (auto& tween : m_Tweens)
        if (tween->target() == &owner)
            tween->m_Killed = true;
}

void TweenService::KillAll()
{
    for (auto& tween : m_Tweens)
        tween->m_Killed = true;
    // Clearing during a pass would destroy the tween whose callback is running and invalidate the
    // indices in Advance.
    if (m_Advancing == 0)
        m_Tweens.clear();
}

void TweenService::Advance(float scaledDelta, float unscaledDelta)
{
    ++m_Advancing;
    // Completion callbacks may start tweens; those begin with the next frame.
    const std::size_t count = m_Tweens.size();
    std::vector<char>& finished = m_Finished;
    finished.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        finished[i] = m_Tweens[i]->Advance(scaledDelta, unscaledDelta) ? 1 : 0;
    --m_Advancing;
    std::size_t index = 0;
    std::erase_if(m_Tweens, [&](const std::unique_ptr<Tween>& tween) {
        // Entries from `count` on were added during this pass and have no result, so they go only
        // if already killed. A tween killed after its own step keeps its false result and leaves
        // on the next pass. The index counts predicate calls, so it relies on the list being
        // visited in order.
        const bool done = index < count ? finished[index] != 0 : tween->m_Killed;
        ++index;
        return done;
    });
}

// A current runtime is a precondition; the assert checks it only in builds without NDEBUG.
TweenService& Tweens::Service()
{
    Runtime* runtime = Runtime::Current();
    assert(runtime != nullptr && "tweens need a running runtime");
    return runtime->tweens();
}

} // namespace Engine

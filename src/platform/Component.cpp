/*
 * Turns changes of the enabled flag into hook calls and hands a component's timed work to the
 * runtime's routine scheduler. m_EnableCalled keeps OnEnable and OnDisable in pairs, whatever
 * order the flags change in. Invoke and InvokeRepeating wrap the method in a coroutine started
 * under a name, which is how CancelInvoke and IsInvoking find it again.
 */
#include "Component.h"

#include "GameObject.h"
#include "Runtime.h"
#include "RoutineScheduler.h"
#include "Scene.h"

namespace Engine {

Scene& Component::scene() const { return m_GameObject->scene(); }

bool Component::isActiveAndEnabled() const { return m_Enabled && m_GameObject->activeInHierarchy(); }

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    // Before Awake, or under an inactive object, only the flag is stored and no hook runs here.
    if (m_Destroyed || !m_Awoken || !m_GameObject->activeInHierarchy())
        return;
    if (enabled && !m_EnableCalled) {
        // Set before the hook, so that a SetEnabled(false) from inside OnEnable finds the pair
        // open and runs OnDisable.
        m_EnableCalled = true;
        scene().Retick(this);
        OnEnable();
        if (!m_Started)
            scene().QueueStart(this);
    } else if (!enabled && m_EnableCalled) {
        m_EnableCalled = false;
        scene().Retick(this);
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
    // Like a player's engine: a routine cannot run on an object that is not active.
    if (m_Destroyed || !m_GameObject->activeInHierarchy())
        return {};
    Runtime& runtime = scene().runtime();
    return runtime.routines().Start(this, std::move(routine), {}, runtime.time());
}

void Component::StopCoroutine(RoutineHandle handle) { scene().runtime().routines().Stop(handle); }

void Component::StopAllCoroutines() { scene().runtime().routines().StopAll(this); }

namespace {
// The parameters are taken by value so that the coroutine's frame owns the callable across the
// waits; a reference would dangle once Invoke returned.
Routine InvokeLater(std::function<void()> method, double delay, double repeatRate, bool repeat)
{
    co_await WaitForSeconds(delay);
    method();
    // With a delay of 2 and a repeatRate of 0.5, the waits ask for calls at about 2, 2.5 and 3
    // seconds.
    while (repeat) {
        co_await WaitForSeconds(repeatRate);
        method();
    }
}
} // namespace

void Component::Invoke(const std::string& name, std::function<void()> method, float delay)
{
    if (m_Destroyed || !m_GameObject->activeInHierarchy())
        return;
    Runtime& runtime = scene().runtime();
    runtime.routines().Start(this, InvokeLater(std::move(method), delay, 0.0, false), name, runtime.time());
}

void Component::InvokeRepeating(const std::string& name, std::function<void()> method, float time, float repeatRate)
{
    if (m_Destroyed || !m_GameObject->activeInHierarchy())
        return;
    Runtime& runtime = scene().runtime();
    runtime.routines().Start(this, InvokeLater(std::move(method), time, repeatRate, true), name, runtime.time());
}

void Component::CancelInvoke(const std::string& name) { scene().runtime().routines().StopNamed(this, name); }

void Component::CancelInvoke()
{
    // Unnamed routines (StartCoroutine) carry an empty name and are left running.
    RoutineScheduler& routines = scene().runtime().routines();
    routines.StopNamedExceptEmpty(this);
}

bool Component::IsInvoking(const std::string& name) const
{
    return m_GameObject->scene().runtime().routines().IsRunning(this, name);
}

} // namespace Engine

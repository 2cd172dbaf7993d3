#pragma once
// The base of every manager and view in the scene. The scene calls the hooks:
//   Awake once, when the object is first active (or when the scene is built);
//   OnEnable / OnDisable whenever the component becomes active and enabled, or stops being;
//   Start once, before the component's first frame tick or physics step;
//   Update every frame, FixedUpdate every physics step (creation order);
//   OnDestroy once, at the end of the frame in which the object was destroyed;
//   OnApplicationFocus and OnApplicationQuit from the application.
// Routines started by a component end when its object is deactivated or destroyed.
// The base Update and FixedUpdate do nothing and take the component off that tick when
// they run, so the many components without a tick cost nothing per frame; an override
// never needs to call them. The scene keeps a list of the components each tick calls,
// updated whenever one starts, is enabled or disabled, or its object is destroyed.
#include "Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Transform;
class Scene;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *m_GameObject; }
    Transform& transform() const { return *m_Transform; }
    Scene& scene() const;

    // The parts of the interface a component plays, so that the interface finds them on its
    // objects while it draws and hit-tests without asking every component for its type.
    enum class Kind : std::uint8_t { Graphic = 1, Button = 2, GroupFade = 4, Canvas = 8, UIRect = 16, Image = 32, WorldRenderer = 64 };
    bool Is(Kind kind) const { return (m_Kinds & static_cast<std::uint8_t>(kind)) != 0; }

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // Its OnEnable ran and its OnDisable has not yet: what a list of enabled components keeps.
    bool isEnabledInScene() const { return m_EnableCalled; }

    // Runs the routine at once up to its first wait; it then resumes as its waits say.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Calls the named method after `delay` scaled seconds, or first after `time` and then
    // every `repeatRate` seconds. The name lets the game cancel it.
    void Invoke(const std::string& name, std::function<void()> method, float delay);
    void InvokeRepeating(const std::string& name, std::function<void()> method, float time, float repeatRate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { m_TicksUpdate = false; }
    virtual void FixedUpdate() { m_TicksFixedUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    void AddKind(Kind kind) { m_Kinds |= static_cast<std::uint8_t>(kind); }

    // Takes the component off the frame tick, as the base Update does, until the scene
    // resumes the updates of all its components (see Scene::ResumeUpdates).
    void PauseUpdates() { m_TicksUpdate = false; }

private:
    friend class GameObject;
    friend class Scene;

    GameObject* m_GameObject = nullptr;
    Transform* m_Transform = nullptr; // the object's, kept here for the frame's quick reads
    std::size_t m_SceneIndex = 0;
    // The flags last, so that a derived component's own fields start right after them.
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnableCalled = false; // OnEnable ran and OnDisable has not yet
    bool m_Destroyed = false;
    bool m_InBatch = false;     // waits for its construction batch to end
    bool m_StartQueued = false;
    bool m_TicksUpdate = true;      // cleared by the base Update
    bool m_TicksFixedUpdate = true; // cleared by the base FixedUpdate
    bool m_OnUpdateList = false;    // on the scene's list of the frame tick
    bool m_OnFixedList = false;     // on the scene's list of the physics step
    std::uint8_t m_Kinds = 0;
};

} // namespace Engine

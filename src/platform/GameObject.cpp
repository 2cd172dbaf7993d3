/*
 * Handles activation, destruction and attaching of components, leaving the consequences to the
 * scene. An object is active only when it and all its parents have their flag set, and SetActive
 * tells the scene only when that combined state changes. Destroy marks the whole subtree at once,
 * but the objects stay in memory until the scene works through its queue.
 */
#include "GameObject.h"

#include "Scene.h"

namespace Engine {

GameObject::GameObject(Scene& scene, std::string name)
    : m_Scene(&scene), m_Transform(*this), m_Name(std::move(name))
{
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const
{
    for (const Transform* t = &m_Transform; t != nullptr; t = t->parent())
        if (!t->gameObject().m_ActiveSelf)
            return false;
    return true;
}

void GameObject::SetActive(bool active)
{
    if (m_ActiveSelf == active)
        return;
    // Under an inactive parent both readings are false, so only the flag is stored.
    const bool was = activeInHierarchy();
    m_ActiveSelf = active;
    const bool now = activeInHierarchy();
    if (was == now)
        return;
    if (now)
        m_Scene->Activate(*this);
    else
        m_Scene->Deactivate(*this);
}

void GameObject::Destroy()
{
    if (m_Destroyed)
        return;
    // Everything below goes too; only the top object is queued.
    struct Marker {
        static void Mark(GameObject& o)
        {
            o.m_Destroyed = true;
            for (const auto& c : o.m_Components)
                o.m_Scene->Retick(c.get()); // off the ticks at once
            for (Transform* child : o.m_Transform.children())
                Mark(child->gameObject());
        }
    };
    Marker::Mark(*this);
    // Destroying a child and then its parent queues both; in the other order the child's call
    // returns early.
    m_Scene->m_DestroyQueue.emplace_back(m_SceneIndex, this);
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    // Both pointers must be set before the scene hears of the component, since its accessors
    // dereference them. They are still null in a component's constructor.
    raw->m_GameObject = this;
    raw->m_Transform = &m_Transform;
    m_Components.push_back(std::move(component));
    m_Scene->OnComponentAttached(raw);
}

} // namespace Engine

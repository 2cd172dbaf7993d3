#pragma once
// A thing in the scene: a name, an active flag, a layer, a transform and components.
// Objects are created and owned by the Scene; Destroy() is carried out at the end of the
// frame, activation changes at once (running OnEnable / OnDisable of the components).
#include "Component.h"
#include "Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;

// Aligned to a cache line, so that what every frame reads of it (below) is one line.
class alignas(64) GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    Scene& scene() const { return *m_Scene; }
    Transform& transform() { return m_Transform; }
    const Transform& transform() const { return m_Transform; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    int layer() const { return m_Layer; }
    void SetLayer(int layer)
    {
        m_Layer = layer;
        m_Transform.Touch(); // the physics world files colliders by their layer
    }

    // Marks the object and everything under it for destruction at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return m_Destroyed; }
    // Expires when the object is gone; tweens and other late callers check it.
    std::weak_ptr<void> LifeToken() const { return m_Life; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }

    // The first component of a kind (see Component::Kind) that T declares as its c_Kind.
    template <class T>
    T* ComponentOfKind() const
    {
        for (const auto& c : m_Components)
            if (c->Is(T::c_Kind))
                return static_cast<T*>(c.get());
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        return out;
    }

    // This object first, then its children depth first; inactive ones only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false)
    {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (Transform* child : m_Transform.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false)
    {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }

    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const Transform* t = &m_Transform; t != nullptr; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>())
                return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

private:
    friend class Scene;
    friend class Transform;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive)
    {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (const auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        for (Transform* child : m_Transform.children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);

    // What every frame reads (the tick's checks and the transform) first, together.
    Scene* m_Scene;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_Destroyed = false;
    Transform m_Transform;
    std::string m_Name;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
    std::size_t m_SceneIndex = 0;
};

} // namespace Engine

#pragma once
// Where an object is: local position, z rotation (degrees) and scale relative to its
// parent, and the parent/child links of the scene tree. World values are composed from
// the parents on request (at once for an object at the root). A Transform belongs to
// exactly one GameObject.
//
// Every change of the local values, of the parent or of the object's layer takes a fresh
// number from one counter of the whole engine (which runs on one thread), so that whoever
// remembers a transform's numbers can tell later, without reading the values, whether it
// or one of its parents has changed since (the physics world does, for its colliders).
#include "Vector.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : m_GameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_GameObject; }

    // Tree.
    Transform* parent() const { return m_Parent; }
    // Re-parents (null detaches to the scene root). With worldPositionStays the object keeps
    // its place on screen; otherwise it keeps its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_Children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    bool IsChildOf(const Transform& other) const;
    // A descendant by a path of names separated by '/', or null.
    Transform* Find(std::string_view path) const;
    Transform& root();

    // Local values.
    Vector3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 p)
    {
        m_LocalPosition = p;
        Touch();
    }
    float localRotationZ() const { return m_LocalRotationZ; }
    void SetLocalRotationZ(float degrees)
    {
        m_LocalRotationZ = degrees;
        Touch();
    }
    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s)
    {
        m_LocalScale = s;
        Touch();
    }
    void SetLocalScale(float uniform) { SetLocalScale(Vector3{uniform, uniform, uniform}); }

    // World values.
    Vector3 position() const { return m_Parent == nullptr ? m_LocalPosition : m_Parent->TransformPoint(m_LocalPosition); }
    void SetPosition(Vector3 p)
    {
        m_LocalPosition = m_Parent == nullptr ? p : m_Parent->InverseTransformPoint(p);
        Touch();
    }
    float rotationZ() const { return m_Parent == nullptr ? m_LocalRotationZ : RotationUnderParents(); }
    void SetRotationZ(float degrees)
    {
        m_LocalRotationZ = degrees - (m_Parent != nullptr ? m_Parent->rotationZ() : 0.0f);
        Touch();
    }
    // Sets the world rotation to none, whatever the parents' rotation.
    void ResetWorldRotation() { SetRotationZ(0.0f); }
    Vector3 lossyScale() const;
    Vector3 up() const;
    Vector3 right() const;
    Vector3 forward() const { return {0.0f, 0.0f, 1.0f}; }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // The number of this transform's last change (local values, parent, layer).
    std::uint64_t changeNumber() const { return m_Change; }
    // The latest change number of this transform and all its parents: it stays the same
    // exactly as long as none of them changes.
    std::uint64_t latestChangeUp() const
    {
        std::uint64_t latest = m_Change;
        for (const Transform* t = m_Parent; t != nullptr; t = t->m_Parent)
            latest = t->m_Change > latest ? t->m_Change : latest;
        return latest;
    }

private:
    friend class GameObject;
    friend class Scene;
    void RemoveChild(Transform* child);
    void Touch() { m_Change = ++s_Changes; }
    float RotationUnderParents() const;

    static inline std::uint64_t s_Changes = 0;

    // The values a ball's frame reads and writes first, together.
    GameObject* m_GameObject;
    Transform* m_Parent = nullptr;
    Vector3 m_LocalPosition{};
    float m_LocalRotationZ = 0.0f;
    std::uint64_t m_Change = 0;
    Vector3 m_LocalScale{1.0f, 1.0f, 1.0f};
    std::vector<Transform*> m_Children;
};

} // namespace Engine

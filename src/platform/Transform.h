#pragma once
// Where an object is: local position, z rotation (degrees) and scale relative to its
// parent, and the parent/child links of the scene tree. World values are composed from
// the parents on request. A Transform belongs to exactly one GameObject.
#include "Vector.h"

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
    void SetLocalPosition(Vector3 p) { m_LocalPosition = p; }
    float localRotationZ() const { return m_LocalRotationZ; }
    void SetLocalRotationZ(float degrees) { m_LocalRotationZ = degrees; }
    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s) { m_LocalScale = s; }
    void SetLocalScale(float uniform) { m_LocalScale = {uniform, uniform, uniform}; }

    // World values.
    Vector3 position() const;
    void SetPosition(Vector3 p);
    float rotationZ() const;
    void SetRotationZ(float degrees);
    // Sets the world rotation to none, whatever the parents' rotation.
    void ResetWorldRotation() { SetRotationZ(0.0f); }
    Vector3 lossyScale() const;
    Vector3 up() const;
    Vector3 right() const;
    Vector3 forward() const { return {0.0f, 0.0f, 1.0f}; }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class GameObject;
    friend class Scene;
    void RemoveChild(Transform* child);

    GameObject* m_GameObject;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vector3 m_LocalPosition{};
    float m_LocalRotationZ = 0.0f;
    Vector3 m_LocalScale{1.0f, 1.0f, 1.0f};
};

} // namespace Engine

/*
 * Keeps the parent and child links in step and converts between local and world values. World
 * values are worked out by walking up the parents: scales multiply, z rotations add, and positions
 * pass through each parent's TransformPoint. SetParent ties both halves together and tells the
 * scene when the move changes whether the object is active.
 */
#include "Transform.h"

#include "GameObject.h"
#include "Scene.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
Vector3 Rotate(Vector3 v, float degrees)
{
    // Skips the trigonometry for the unrotated case and returns the vector exactly. Otherwise the
    // turn is counterclockwise: (1, 0) by 90 degrees gives (0, 1).
    if (degrees == 0.0f)
        return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
} // namespace

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    return m_Children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const
{
    if (m_Parent == nullptr)
        return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (m_Parent == nullptr)
        return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts places after the removal: moving A to 2 in A, B, C gives B, C, A.
    // Out-of-range values go to the nearest end, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling()
{
    if (m_Parent != nullptr)
        SetSiblingIndex(m_Parent->childCount());
}

void Transform::RemoveChild(Transform* child)
{
    auto it = std::find(m_Children.begin(), m_Children.end(), child);
    if (it != m_Children.end())
        m_Children.erase(it);
}

bool Transform::IsChildOf(const Transform& other) const
{
    for (const Transform* t = this; t != nullptr; t = t->m_Parent)
        if (t == &other)
            return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_Parent)
        return;
    // An object cannot be put under itself or one of its own children.
    if (parent != nullptr && parent->IsChildOf(*this))
        return;
    // World values and activity are read before the links change, since they depend on the old
    // parents.
    const Vector3 worldPosition = position();
    const float worldRotation = rotationZ();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = m_GameObject->activeInHierarchy();

    if (m_Parent != nullptr)
        m_Parent->RemoveChild(this);
    m_Parent = parent;
    Touch();
    if (parent != nullptr)
        parent->m_Children.push_back(this);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotationZ(worldRotation);
        const Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::One();
        // World scale 2 under a parent scale of 4 gives local 0.5. Under a zero scale the world
        // value is kept as the local one.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    }

    // Compared last, so the hooks run with the new parent and placement in effect.
    const bool nowActive = m_GameObject->activeInHierarchy();
    if (wasActive != nowActive) {
        if (nowActive)
            m_GameObject->scene().Activate(*m_GameObject);
        else
            m_GameObject->scene().Deactivate(*m_GameObject);
    }
}

void Transform::DetachChildren()
{
    // Each SetParent call removes the child from m_Children, which ends the loop.
    while (!m_Children.empty())
        m_Children.back()->SetParent(nullptr);
}

// Descends one level per name and takes the first child that matches, without going back to try a
// later one of the same name. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->m_Children)
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        if (next == nullptr)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform& Transform::root()
{
    Transform* t = this;
    while (t->m_Parent != nullptr)
        t = t->m_Parent;
    return *t;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    // Scale, then rotation, then position: local (1, 0) at scale 2, 90 degrees and position (10,
    // 0) becomes (10, 2).
    return position() + Rotate(Vector3::Scale(lossyScale(), local), rotationZ());
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // Undoes TransformPoint in reverse order. An axis with zero scale cannot be undone and yields
    // 0.
    const Vector3 offset = Rotate(world - position(), -rotationZ());
    const Vector3 s = lossyScale();
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {divide(offset.x, s.x), divide(offset.y, s.y), divide(offset.z, s.z)};
}

float Transform::RotationUnderParents() const
{
    float r = m_LocalRotationZ;
    for (const Transform* t = m_Parent; t != nullptr; t = t->m_Parent)
        r += t->m_LocalRotationZ;
    return r;
}

Vector3 Transform::lossyScale() const
{
    Vector3 s = m_LocalScale;
    for (const Transform* t = m_Parent; t != nullptr; t = t->m_Parent)
        s = Vector3::Scale(s, t->m_LocalScale);
    return s;
}

Vector3 Transform::up() const
{
    const float r = rotationZ() * Mathf::Deg2Rad;
    // The y axis turned by the world rotation: (0, 1) at 0 degrees, (-1, 0) at 90.
    return {-std::sin(r), std::cos(r), 0.0f};
}

Vector3 Transform::right() const
{
    const float r = rotationZ() * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r), 0.0f};
}

} // namespace Engine

#pragma once
// Turns a collider's local points into world points for one pose: scale, then rotate,
// then move, the same order as Transform::TransformPoint. Built once per pose (one sine
// and cosine), then applied to every point of the outline.
#include "ColliderPose.h"

#include <cmath>

namespace Engine {

class PoseMapping {
public:
    explicit PoseMapping(const ColliderPose& pose)
        : m_Position(pose.position), m_Scale(pose.scale)
    {
        if (pose.rotationZ != 0.0f) {
            const float r = pose.rotationZ * Mathf::Deg2Rad;
            m_Cos = std::cos(r);
            m_Sin = std::sin(r);
        }
    }
    Vector2 Apply(Vector2 local) const
    {
        const float x = local.x * m_Scale.x;
        const float y = local.y * m_Scale.y;
        return {m_Position.x + x * m_Cos - y * m_Sin, m_Position.y + x * m_Sin + y * m_Cos};
    }
    // A mirror (one negative scale axis) turns counter-clockwise outlines clockwise.
    bool Mirrors() const { return (m_Scale.x < 0.0f) != (m_Scale.y < 0.0f); }
    Vector2 scale() const { return m_Scale; }
    // The object's local x axis in the world, unit.
    Vector2 axis() const { return {m_Cos, m_Sin}; }
    float MaxAbsScale() const { return std::fmax(std::fabs(m_Scale.x), std::fabs(m_Scale.y)); }

private:
    Vector2 m_Position;
    Vector2 m_Scale;
    float m_Cos = 1.0f;
    float m_Sin = 0.0f;
};

} // namespace Engine

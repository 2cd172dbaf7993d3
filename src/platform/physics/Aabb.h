/*
 * Holds four sides that can grow to take in points or other boxes, and answers overlap and
 * containment tests on them. The tests count the borders as part of the box, so two boxes that
 * only share an edge overlap and a box contains itself.
 */
#pragma once
// An axis-aligned box in world units: the broadphase's cheap stand-in for a shape. Plain
// value; empty when min > max.
#include "../Vector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

struct Aabb {
    // The sides start inverted so that the first Add sets them all: adding (2, 3) gives min(inf,
    // 2) = 2 and max(-inf, 2) = 2 across.
    float minX = std::numeric_limits<float>::infinity();
    float minY = std::numeric_limits<float>::infinity();
    float maxX = -std::numeric_limits<float>::infinity();
    float maxY = -std::numeric_limits<float>::infinity();

    static Aabb Around(Vector2 centre, float halfX, float halfY)
    {
        return {centre.x - halfX, centre.y - halfY, centre.x + halfX, centre.y + halfY};
    }
    // Negating the whole test makes a box with a NaN side count as empty too.
    bool Empty() const { return !(minX <= maxX && minY <= maxY); }
    bool Finite() const
    {
        return std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY);
    }
    void Add(Vector2 p)
    {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    void Add(const Aabb& o)
    {
        minX = std::min(minX, o.minX);
        minY = std::min(minY, o.minY);
        maxX = std::max(maxX, o.maxX);
        maxY = std::max(maxY, o.maxY);
    }
    Aabb Inflated(float d) const { return {minX - d, minY - d, maxX + d, maxY + d}; }
    bool Overlaps(const Aabb& o) const
    {
        return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
    bool Contains(const Aabb& o) const
    {
        return minX <= o.minX && o.maxX <= maxX && minY <= o.minY && o.maxY <= maxY;
    }
};

} // namespace Engine

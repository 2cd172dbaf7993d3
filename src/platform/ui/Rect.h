#pragma once
// An axis-aligned rectangle: a widget's area in canvas units (y up), a viewport or a clip
// area in window pixels (y down). A plain value; the meaning of y comes from the caller.
#include "../Vector.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so that neighbouring buttons leave no gap between them.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // A point given as fractions of the rectangle (0, 0) = min corner, (1, 1) = max corner.
    constexpr Vector2 PointAt(Vector2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine

#pragma once
// One fixed obstacle of the play field: a circle, a turned box or a convex polygon that
// balls reflect off, on the obstacle layer, drawn in its colour. Authored in
// content/playfield.toml as an [[obstacle]] section and read once at start.
#include "content/FieldBounds.h"
#include "platform/Vector.h"

#include <string>
#include <vector>

class ContentReader;

struct ObstacleData {
    enum class e_Shape { Circle = 0, Box = 1, Polygon = 2 };

    std::string Name;
    Engine::Color Color;
    e_Shape Shape = e_Shape::Circle;
    Engine::Vector2 Position;            // world units
    float Rotation = 0.0f;               // degrees about z, counter-clockwise (box and polygon)
    float Radius = 0.0f;                 // circle
    Engine::Vector2 Size;                // box: width and height before turning
    std::vector<Engine::Vector2> Points; // polygon: corners around Position before turning, either winding

    // The corners in world units, turned and placed; empty for a circle.
    std::vector<Engine::Vector2> WorldCorners() const;

    // Why the points do not make a convex polygon, in words; empty when they do.
    static std::string ConvexityProblem(const std::vector<Engine::Vector2>& points);

    static ObstacleData Read(ContentReader& reader, const FieldBounds& bounds);
};

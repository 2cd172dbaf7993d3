#pragma once
// One wall of the play field: a line through points that balls reflect off, on the obstacle
// layer, drawn in its colour. Authored in content/playfield.toml as a [[wall]] section and
// read once at start; the play field builds its wall collider and line from it.
#include "content/FieldBounds.h"
#include "platform/Vector.h"

#include <string>
#include <vector>

class ContentReader;

struct WallData {
    std::string Name;
    Engine::Color Color;
    std::vector<Engine::Vector2> Points; // world units, in order along the wall
    bool Closed = false;                 // a last segment joins the last point to the first
    float Thickness = 0.12f;             // drawn width, world units; the collider is the bare line

    // The points as a collider takes them: the first point repeated at the end when closed.
    std::vector<Engine::Vector2> Outline() const;

    static WallData Read(ContentReader& reader, const FieldBounds& bounds);
};

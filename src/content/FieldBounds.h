#pragma once
// The rectangle of the screen in world units, centred on the origin: everything placed on
// the play field has to stay inside it. A plain value computed from the authored field size.
#include "content/Range.h"
#include "platform/Vector.h"

#include <string>

struct FieldBounds {
    Engine::Vector2 Min;
    Engine::Vector2 Max;

    static FieldBounds Centred(Engine::Vector2 size) { return {size * -0.5f, size * 0.5f}; }

    bool Contains(Engine::Vector2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }

    // "(x in [-4.5, 4.5], y in [-8, 8])"
    std::string Describe() const
    {
        return "(x in [" + Range::Text(Min.x) + ", " + Range::Text(Max.x) + "], y in [" + Range::Text(Min.y) + ", " +
               Range::Text(Max.y) + "])";
    }
};

#pragma once
// What a caller of many short casts along one heading (a ball, every frame) keeps between
// them, so that its steps through open space end at once: the stretch ahead of a point,
// along a unit heading, that a circle a little wider than the caller's flies touching no
// piece of the mask. The physics world works it out when a step leaves the last one and
// trusts it while the heading, the radius and the mask stay exactly the same and nothing
// has been placed, moved or enabled in the world since (a piece taken away only leaves
// more room). A step that stays on the stretch touches nothing.
//   Plain value, owned by the caller; a new one holds nothing. Only the world fills it in.
#include "../Vector.h"

#include <cstdint>

namespace Engine {

struct ClearPath {
    Vector2 start;
    Vector2 heading;              // unit; a step along any other heading leaves the path
    float length = -1.0f;         // how far along the heading from `start` the centre may go
    float radius = 0.0f;          // the caller's circle it holds for
    std::uint32_t mask = 0;       // the layers it holds for
    // Among many pieces a new path covers only a step or two: after such a one the caller
    // casts plainly for a while (`wait` steps), twice as long after each short one in a row.
    std::uint16_t wait = 0;
    std::uint16_t backoff = 0;
    std::uint64_t placements = 0; // the world's placement stamp when it was worked out
};

} // namespace Engine

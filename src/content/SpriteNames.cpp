/*
 * Keeps the fixed list of picture names and finds a name in it by a linear search. The match is
 * exact: "ball" is known, "Ball" and "art/ball" are not.
 */
#include "SpriteNames.h"

#include <algorithm>

// The list is built at the first call and kept until the program ends, so callers may hold on to
// the reference.
const std::vector<std::string_view>& SpriteNames::All()
{
    // Painted by Engine::ProceduralArt under "art/<name>"; a test keeps the two in step.
    static const std::vector<std::string_view> names = {"ball",      "block",    "panel",    "glow",    "coin",
                                                         "gem",       "star",     "critical", "info",    "level",
                                                         "inventory", "tick",     "rectangle", "triangle", "hexagon",
                                                         "flame",     "snowflake"};
    return names;
}

bool SpriteNames::IsKnown(std::string_view name)
{
    const auto& names = All();
    return std::find(names.begin(), names.end(), name) != names.end();
}

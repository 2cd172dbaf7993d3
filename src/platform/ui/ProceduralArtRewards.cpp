// ProceduralArt: the shop's pictures. The daily reward's "claimed" stamp is a green double
// ring around a bold tick, turned a little off true like an ink stamp pressed by hand, so it
// reads as "done" over the reward box without a word.
#include "ProceduralArt.h"

#include "ArtKit.h"
#include "Sdf.h"
#include "TextureRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using namespace ArtKit;

namespace {
constexpr float c_Tilt = -0.26f; // radians, clockwise
constexpr Color c_Ink = Rgb(70, 214, 112);
constexpr Color c_InkDark = Rgb(28, 120, 60);

Vector2 Tilted(Vector2 p)
{
    const float c = std::cos(c_Tilt);
    const float s = std::sin(c_Tilt);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
} // namespace

RgbaImage ProceduralArt::ClaimedStamp(int size)
{
    RgbaImage img(size, size);
    const Frame sq(size, size);
    const auto tick = [](Vector2 p) {
        const Vector2 q = Tilted(p);
        return std::min(Sdf::Segment(q, {-0.42f, 0.02f}, {-0.12f, -0.3f}, 0.11f),
                        Sdf::Segment(q, {-0.12f, -0.3f}, {0.44f, 0.34f}, 0.11f));
    };
    // A dark rim under the ink keeps the stamp readable on the light and the dark panels.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Ring(p, {}, 0.86f, 0.13f); }), c_InkDark);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Ring(p, {}, 0.86f, 0.08f); }), c_Ink);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Ring(p, {}, 0.68f, 0.035f); }), c_Ink);
    img.Layer(sq.Shape([&tick](Vector2 p) { return tick(p) - 0.05f; }), c_InkDark);
    img.Layer(sq.Shape(tick), c_Ink);
    return img;
}

Sprite ProceduralArt::EnsureClaimedStamp(TextureRegistry& registry)
{
    return registry.MakeSprite(ArtKit::EnsurePainted(registry, "art/claimed_stamp", 128,
                                                     [](int size) { return ClaimedStamp(size); }));
}

} // namespace Engine

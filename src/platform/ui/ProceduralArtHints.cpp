// ProceduralArt: the pointer of the tutorial's hints. A bold arrow pointing down, gold with
// the icons' dark rim and a light edge along its left side, so it reads on the dark field
// and on the light panels of the screens alike; turned by its object to point elsewhere.
#include "ProceduralArt.h"

#include "ArtKit.h"
#include "Sdf.h"
#include "TextureRegistry.h"

#include <algorithm>
#include <array>

namespace Engine {

using namespace ArtKit;

namespace {
constexpr float c_Outline = 0.08f;

// The arrow in units of the square picture: a shaft from the top down to a wide head whose
// tip touches the bottom. `grow` widens every edge (for the rim).
float Arrow(Vector2 p, float grow)
{
    static const std::array<Vector2, 3> head{{{-0.72f, -0.1f}, {0.0f, -0.9f}, {0.72f, -0.1f}}};
    const float shaft = Sdf::RoundedBox(p, {0.0f, 0.38f}, {0.26f, 0.5f}, 0.12f);
    const float tip = Sdf::RoundedPolygon(p, head, 0.08f);
    return std::min(shaft, tip) - grow;
}
} // namespace

RgbaImage ProceduralArt::HintArrow(int size)
{
    RgbaImage img(size, size);
    const Frame sq(size, size);
    img.Layer(sq.Shape([](Vector2 p) { return Arrow(p, c_Outline); }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Arrow(p, 0.0f); }),
              sq.Paint([](Vector2 p) { return Mix(kGoldLight, kGoldDark, (0.9f - p.y) / 1.8f); }));
    // The light edge: the arrow's left part, inset.
    img.Layer(sq.Shape([](Vector2 p) { return std::max(Arrow(p, -0.1f), p.x + 0.12f); }), Rgb(255, 244, 196, 0.55f));
    return img;
}

Sprite ProceduralArt::EnsureHintArrow(TextureRegistry& registry)
{
    return registry.MakeSprite(ArtKit::EnsurePainted(registry, "art/hint_arrow", 128, &HintArrow));
}

} // namespace Engine

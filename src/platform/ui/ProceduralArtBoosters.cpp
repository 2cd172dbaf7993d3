// ProceduralArt: the picture of the coin booster, a gold coin rushing to the right with a
// white bolt on its face and three speed streaks behind it: the coin of the status bar,
// sped up, so it reads as "more coins for a while" beside the plain coin.
#include "ProceduralArt.h"

#include "ArtKit.h"
#include "Sdf.h"
#include "TextureRegistry.h"

#include <algorithm>
#include <array>

namespace Engine {

using namespace ArtKit;

namespace {
constexpr Vector2 c_Centre{0.18f, 0.0f};

// The bolt: two slanted triangles that overlap in the middle, the zigzag of a flash.
float Bolt(Vector2 p)
{
    static constexpr std::array<Vector2, 3> upper{{{0.18f, 0.52f}, {-0.2f, -0.06f}, {0.06f, -0.06f}}};
    static constexpr std::array<Vector2, 3> lower{{{-0.06f, 0.06f}, {-0.18f, -0.52f}, {0.2f, 0.06f}}};
    const Vector2 q = p - c_Centre;
    return std::min(Sdf::RoundedPolygon(q, upper, 0.02f), Sdf::RoundedPolygon(q, lower, 0.02f));
}
} // namespace

RgbaImage ProceduralArt::CoinBoosterIcon(int size)
{
    RgbaImage img(size, size);
    const Frame sq(size, size);
    // The streaks, longest in the middle, fading towards their tails.
    const std::array<Vector2, 3> streaks{{{-0.82f, 0.42f}, {-0.96f, 0.0f}, {-0.82f, -0.42f}}};
    for (const Vector2 tail : streaks) {
        const Vector2 head{-0.45f, tail.y};
        img.Layer(sq.Shape([tail, head](Vector2 p) { return Sdf::Segment(p, tail, head, 0.1f); }), kOutline);
        img.Layer(sq.Shape([tail, head](Vector2 p) { return Sdf::Segment(p, tail, head, 0.06f); }),
                  sq.Paint([tail, head](Vector2 p) {
                      return Mix(Mix(kGoldLight, kOutline, 0.55f), kGoldLight, (p.x - tail.x) / (head.x - tail.x));
                  }));
    }
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, c_Centre, 0.8f); }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, c_Centre, 0.72f); }), kGoldDark);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, c_Centre + Vector2{0.0f, 0.03f}, 0.61f); }),
              sq.Paint([](Vector2 p) { return Mix(kGoldLight, kGold, (0.6f - p.y) / 1.0f); }));
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Ring(p, c_Centre + Vector2{0.0f, -0.02f}, 0.51f, 0.04f); }), kGoldDark);
    img.Layer(sq.Shape([](Vector2 p) { return Bolt(p - Vector2{0.0f, -0.04f}) - 0.05f; }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Bolt(p); }), kWhite);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, c_Centre + Vector2{-0.22f, 0.3f}, 0.16f); }),
              Color{1, 1, 1, 0.3f});
    return img;
}

Sprite ProceduralArt::EnsureCoinBoosterIcon(TextureRegistry& registry)
{
    return registry.MakeSprite(ArtKit::EnsurePainted(registry, "art/booster_coin", 128, [](int size) {
        return CoinBoosterIcon(size);
    }));
}

} // namespace Engine

// ProceduralArt: the block shapes beyond the square (rectangle, triangle, hexagon), each in
// the square block's look, and the icons of a block's state (flame, snowflake).
#include "ProceduralArt.h"

#include "ArtKit.h"
#include "Sdf.h"

#include <array>
#include <cmath>

namespace Engine {

using namespace ArtKit;

namespace {
constexpr float c_Lift = 0.08f;      // the face sits this much above the rim's centre
constexpr float c_FaceInset = 0.1f;  // and this much inside the rim

// The look every block picture shares: a grey rim; a face inside it, lifted so that a darker
// lip shows at the bottom and lighter towards the top; a thin shine under the top edge.
// `outline(p, inset)` is the distance to the shape's outline moved `inset` units inwards.
template <class Outline, class Shine>
void BlockFace(RgbaImage& img, const Frame& f, Outline outline, Shine shine)
{
    img.Layer(f.Shape([outline](Vector2 p) { return outline(p, 0.0f); }), Color{0.62f, 0.62f, 0.62f, 1});
    img.Layer(f.Shape([outline](Vector2 p) { return outline(p - Vector2{0.0f, c_Lift}, c_FaceInset); }),
              f.Paint([](Vector2 p) {
                  const float shade = 0.86f + 0.14f * Mathf::Clamp01((p.y + 0.8f) / 1.6f);
                  return Color{shade, shade, shade, 1};
              }));
    img.Layer(f.Shape(shine), Color{1, 1, 1, 0.7f});
}

// A polygon block: the corners (counter-clockwise, in units) rounded by `round`.
template <std::size_t N>
auto PolygonOutline(const std::array<Vector2, N>& corners, float round)
{
    return [corners, round](Vector2 p, float inset) {
        // Moving every edge in by `inset` and rounding by `round` is rounding the corners
        // of the polygon shrunk by `inset`: one rounded polygon of radius inset + round.
        return Sdf::RoundedPolygon(p, corners, inset + round) + inset;
    };
}
} // namespace

RgbaImage ProceduralArt::Rectangle(int height)
{
    RgbaImage img(RectangleWidth(height), height);
    const Frame f(img.width(), img.height());
    const Vector2 half{f.HalfWidthUnits() - 0.03f, 0.97f};
    const float r = 0.38f;
    BlockFace(
        img, f,
        [half, r](Vector2 p, float inset) {
            return Sdf::RoundedBox(p, {}, {half.x - inset, half.y - inset}, std::max(0.06f, r - inset));
        },
        [half](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, 0.72f}, {half.x * 0.7f, 0.06f}, 0.06f); });
    return img;
}

RgbaImage ProceduralArt::Triangle(int height)
{
    // 7 wide for 6 high, like the block it is drawn on; pointing up.
    RgbaImage img(TriangleWidth(height), height);
    const Frame f(img.width(), img.height());
    const float w = f.HalfWidthUnits() - 0.04f;
    const std::array<Vector2, 3> corners{{{-w, -0.97f}, {w, -0.97f}, {0.0f, 0.97f}}};
    // The shine follows the upper left edge, a little inside it.
    const Vector2 a = corners[0], b = corners[2];
    const Vector2 inward = Vector2{b.y - a.y, -(b.x - a.x)}.Normalized() * 0.3f;
    const Vector2 s0 = a + (b - a) * 0.42f + inward, s1 = a + (b - a) * 0.7f + inward;
    BlockFace(img, f, PolygonOutline(corners, 0.1f),
              [s0, s1](Vector2 p) { return Sdf::Segment(p, s0, s1, 0.05f); });
    return img;
}

RgbaImage ProceduralArt::Hexagon(int height)
{
    // Flat top and bottom: as wide as 2 / sqrt(3) heights.
    RgbaImage img(HexagonWidth(height), height);
    const Frame f(img.width(), img.height());
    const float w = f.HalfWidthUnits() - 0.03f;
    const float h = 0.97f;
    const std::array<Vector2, 6> corners{
        {{w, 0.0f}, {w * 0.5f, h}, {-w * 0.5f, h}, {-w, 0.0f}, {-w * 0.5f, -h}, {w * 0.5f, -h}}};
    BlockFace(img, f, PolygonOutline(corners, 0.2f),
              [w](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, 0.72f}, {w * 0.36f, 0.06f}, 0.06f); });
    return img;
}

RgbaImage ProceduralArt::Flame(int size)
{
    RgbaImage img(size, size);
    const Frame f(size, size);
    // A tall tongue with a shorter one on either side, round at the bottom.
    const auto flame = [](Vector2 p, float grow) {
        const float main = Sdf::UnevenCapsule(p, {0.0f, -0.38f}, {0.02f, 0.62f}, 0.5f + grow, 0.04f + grow);
        const float left = Sdf::UnevenCapsule(p, {-0.22f, -0.3f}, {-0.5f, 0.22f}, 0.3f + grow, 0.03f + grow);
        const float right = Sdf::UnevenCapsule(p, {0.22f, -0.3f}, {0.46f, 0.12f}, 0.3f + grow, 0.03f + grow);
        return std::min(main, std::min(left, right));
    };
    img.Layer(f.Shape([flame](Vector2 p) { return flame(p, 0.08f); }), kOutline);
    img.Layer(f.Shape([flame](Vector2 p) { return flame(p, 0.0f); }),
              f.Paint([](Vector2 p) { return Mix(kOrange, kRed, (0.2f - p.y) / 1.0f); }));
    img.Layer(f.Shape([](Vector2 p) { return Sdf::UnevenCapsule(p, {0.0f, -0.45f}, {0.0f, 0.2f}, 0.3f, 0.03f); }),
              f.Paint([](Vector2 p) { return Mix(kGoldLight, kGold, (0.1f - p.y) / 0.6f); }));
    return img;
}

RgbaImage ProceduralArt::Snowflake(int size)
{
    RgbaImage img(size, size);
    const Frame f(size, size);
    const auto flake = [](Vector2 p, float thickness) {
        float d = Sdf::Circle(p, {}, 0.16f + thickness);
        for (int arm = 0; arm < 6; ++arm) {
            const float angle = Mathf::PI * (0.5f + static_cast<float>(arm) / 3.0f);
            const Vector2 dir{std::cos(angle), std::sin(angle)};
            const Vector2 side{-dir.y, dir.x};
            d = std::min(d, Sdf::Segment(p, {}, dir * 0.82f, thickness));
            const Vector2 fork = dir * 0.46f;
            for (float s : {-1.0f, 1.0f})
                d = std::min(d, Sdf::Segment(p, fork, fork + (dir * 0.7f + side * s * 0.72f) * 0.3f, thickness));
        }
        return d;
    };
    img.Layer(f.Shape([flake](Vector2 p) { return flake(p, 0.15f); }), Rgb(24, 52, 112));
    img.Layer(f.Shape([flake](Vector2 p) { return flake(p, 0.075f); }),
              f.Paint([](Vector2 p) { return Mix(kWhite, Rgb(170, 225, 255), p.Magnitude() / 0.9f); }));
    return img;
}

} // namespace Engine

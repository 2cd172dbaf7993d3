// ProceduralArt: the balls with the mark of their kind (ring, flame, snowflake, coin sign,
// burst, spark, void core, three dots), so that kinds differ in shape and not in colour only.
#include "ProceduralArt.h"

#include "ArtKit.h"
#include "Sdf.h"
#include "TextureRegistry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace Engine {

using namespace ArtKit;

namespace {
// Dark enough to read on the ball's brightest shading under any tint, light enough to keep
// the kind's colour.
constexpr Color c_Mark{0.22f, 0.22f, 0.24f, 1.0f};
constexpr float c_Line = 0.085f; // the width of a mark's strokes, in units

float Flame(Vector2 p)
{
    // A drop pointing up, with a lick on its side.
    return std::min(Sdf::UnevenCapsule(p, {0.0f, -0.28f}, {0.0f, 0.5f}, 0.3f, 0.04f),
                    Sdf::UnevenCapsule(p, {0.16f, -0.2f}, {0.34f, 0.22f}, 0.13f, 0.02f));
}

float Snowflake(Vector2 p)
{
    // The search starts with a distance larger than any in the picture, so the first stroke
    // replaces it.
    float d = 1e9f;
    for (int i = 0; i < 3; ++i) {
        // The angles are 90, 150 and 210 degrees. Each stroke runs through the centre to the
        // opposite point, so three strokes give six arms.
        const float a = static_cast<float>(i) * 3.14159265f / 3.0f + 3.14159265f / 2.0f;
        const Vector2 arm{0.56f * std::cos(a), 0.56f * std::sin(a)};
        d = std::min(d, Sdf::Segment(p, {-arm.x, -arm.y}, arm, c_Line));
    }
    return d;
}

float CoinSign(Vector2 p)
{
    // The bar reaches 0.56 up and down while the ring's radius is 0.34, so its ends stick out
    // above and below.
    return std::min(Sdf::Ring(p, {}, 0.34f, c_Line), Sdf::Segment(p, {0.0f, -0.56f}, {0.0f, 0.56f}, c_Line));
}

float Spark(Vector2 p)
{
    // Four points make three strokes. The short middle one runs back to the left, which gives the
    // zigzag.
    const std::array<Vector2, 4> zig{{{-0.18f, 0.56f}, {0.14f, 0.06f}, {-0.14f, -0.02f}, {0.18f, -0.56f}}};
    float d = 1e9f;
    for (std::size_t i = 0; i + 1 < zig.size(); ++i)
        d = std::min(d, Sdf::Segment(p, zig[i], zig[i + 1], c_Line));
    return d;
}

float Triple(Vector2 p)
{
    float d = 1e9f;
    for (int i = 0; i < 3; ++i) {
        // The dots stand at 90, 210 and 330 degrees. Their centres are about 0.62 apart, more than
        // two radii (0.34), so they stay separate. The shift of 0.04 down evens out the triangle's
        // height about the centre: it spans -0.39 to 0.49 instead of -0.35 to 0.53.
        const float a = static_cast<float>(i) * 2.0f * 3.14159265f / 3.0f + 3.14159265f / 2.0f;
        d = std::min(d, Sdf::Circle(p, {0.36f * std::cos(a), 0.36f * std::sin(a) - 0.04f}, 0.17f));
    }
    return d;
}

float MarkDistance(std::string_view mark, Vector2 p)
{
    if (mark == "ring")
        return Sdf::Ring(p, {}, 0.52f, 0.1f);
    if (mark == "flame")
        return Flame(p);
    if (mark == "snowflake")
        return Snowflake(p);
    if (mark == "coin")
        return CoinSign(p);
    if (mark == "burst")
        return Sdf::Star(p, {}, 0.62f, 8, 3.0f);
    if (mark == "spark")
        return Spark(p);
    if (mark == "void")
        return Sdf::Circle(p, {}, 0.42f);
    if (mark == "triple")
        return Triple(p);
    // Every point counts as far outside, so the mark's layer leaves the ball unchanged. An unknown
    // name ends here too, without an error.
    return 1e9f; // plain
}
} // namespace

const std::vector<std::string_view>& ProceduralArt::BallMarks()
{
    // A name added here also needs its branch in MarkDistance, or it is drawn as a plain ball.
    static const std::vector<std::string_view> marks = {"plain", "ring",  "flame", "snowflake", "coin",
                                                        "burst", "spark", "void",  "triple"};
    return marks;
}

RgbaImage ProceduralArt::MarkedBall(std::string_view mark, int size)
{
    RgbaImage img = Ball(size);
    const Frame f(size, size);
    img.Layer(f.Shape([mark](Vector2 p) { return MarkDistance(mark, p); }), c_Mark);
    return img;
}

Sprite ProceduralArt::EnsureMarkedBall(TextureRegistry& registry, std::string_view mark)
{
    // The mark is part of the key, so each kind has its own textures.
    const std::string name = "art/ball_" + std::string(mark);
    auto add = [&registry, mark](const std::string& key, int size) {
        return ArtKit::EnsurePainted(registry, key, size, [mark](int pixels) { return MarkedBall(mark, pixels); });
    };
    const TextureId large = add(name, 128);
    // The smaller sizes are painted anew from the same distances, not scaled down from the large
    // picture. They have their own keys, and the sprite is made from the large one.
    registry.SetSmallerVersions(large, {add(name + "@64", 64), add(name + "@32", 32)});
    return registry.MakeSprite(large);
}

RgbaImage ProceduralArt::EnemyMark(int size)
{
    RgbaImage img(size, size);
    const Frame f(size, size);
    // Subtracting 0.02 from a distance moves the edge outwards by that much. The smaller red star
    // on top leaves the rest showing as a dark rim.
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Star(p, {}, 0.98f, 9, 2.2f) - 0.02f; }), kOutline);
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Star(p, {}, 0.86f, 9, 2.2f); }), Rgb(120, 28, 40));
    img.Layer(f.Shape([](Vector2 p) { return std::min(Sdf::Circle(p, {-0.2f, 0.08f}, 0.13f), Sdf::Circle(p, {0.2f, 0.08f}, 0.13f)); }),
              kWhite);
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Segment(p, {-0.22f, -0.26f}, {0.22f, -0.26f}, 0.05f); }), kWhite);
    return img;
}

Sprite ProceduralArt::EnsureEnemyMark(TextureRegistry& registry)
{
    return registry.MakeSprite(ArtKit::EnsurePainted(registry, "art/enemy", 128, [](int size) { return EnemyMark(size); }));
}

} // namespace Engine

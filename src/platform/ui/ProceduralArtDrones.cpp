// ProceduralArt: the drone events' pictures. The craft is a small flying saucer seen from
// the side: a domed cabin on a wide hull with a row of lights and two rotor pods; its
// cargo hangs under it as an icon. The transmute glyph is a violet medal with two white
// arrows chasing each other round a coin; the wave's ring is a thin bright rim with a soft
// glow falling off inside it.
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

constexpr Color kHull = Rgb(150, 162, 196);
constexpr Color kHullDark = Rgb(84, 92, 132);
constexpr Color kCabin = Rgb(120, 220, 255, 0.9f);
constexpr Color kLight = Rgb(255, 226, 110);

RgbaImage Craft(int size)
{
    RgbaImage img(size, size);
    const Frame f(size, size);
    auto hull = [](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, 0.05f}, {0.82f, 0.16f}, 0.15f); };
    auto cabin = [](Vector2 p) { return std::max(Sdf::Circle(p, {0.0f, 0.18f}, 0.4f), -(p.y - 0.16f)); };
    auto pods = [](Vector2 p) {
        return std::min(Sdf::RoundedBox(p, {-0.66f, -0.2f}, {0.16f, 0.1f}, 0.08f),
                        Sdf::RoundedBox(p, {0.66f, -0.2f}, {0.16f, 0.1f}, 0.08f));
    };
    // Outline first, then the parts from the back to the front.
    img.Layer(f.Shape([&](Vector2 p) { return std::min({hull(p), cabin(p), pods(p)}) - 0.06f; }), kOutline);
    img.Layer(f.Shape(pods), kHullDark);
    img.Layer(f.Shape(cabin), f.Paint([](Vector2 p) {
        return Mix(Rgb(230, 250, 255, 0.95f), kCabin, Mathf::Clamp01((p - Vector2{-0.15f, 0.4f}).Magnitude() / 0.5f));
    }));
    img.Layer(f.Shape(hull), f.Paint([](Vector2 p) { return Mix(Rgb(214, 222, 240), kHull, Mathf::Clamp01(0.5f - 2.5f * p.y)); }));
    img.Layer(f.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, -0.06f}, {0.78f, 0.04f}, 0.03f); }), kHullDark);
    img.Layer(f.Shape([](Vector2 p) {
                  float d = 1e9f;
                  for (float x : {-0.48f, -0.16f, 0.16f, 0.48f})
                      d = std::min(d, Sdf::Circle(p, {x, 0.08f}, 0.06f));
                  return d;
              }),
              kLight);
    // The rotor blur over each pod.
    img.Layer(f.Shape([](Vector2 p) {
                  return std::min(Sdf::Segment(p, {-0.9f, -0.36f}, {-0.42f, -0.36f}, 0.025f),
                                  Sdf::Segment(p, {0.42f, -0.36f}, {0.9f, -0.36f}, 0.025f));
              }),
              Color{1, 1, 1, 0.75f});
    return img;
}

RgbaImage TransmuteGlyph(int size)
{
    RgbaImage img(size, size);
    const Frame f(size, size);
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.92f); }), kOutline);
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.84f); }), f.Paint([](Vector2 p) {
        return Mix(Rgb(196, 150, 255), kPurple, Mathf::Clamp01((p - Vector2{-0.3f, 0.3f}).Magnitude() / 1.1f));
    }));
    // A coin in the middle: what the wave turns the blocks into.
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.3f); }), kGoldDark);
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.24f); }), kGold);
    // Two arcs round it, each ending in an arrow head, chasing each other.
    img.Layer(f.Shape([](Vector2 p) {
                  const float a = std::atan2(p.y, p.x);
                  const float ring = Sdf::Ring(p, {}, 0.56f, 0.07f);
                  // Two gaps in the ring, at the arrow heads.
                  const float gap = std::min(std::abs(std::remainder(a - 0.35f, Mathf::PI)), 1.0f);
                  float d = std::max(ring, 0.35f - gap);
                  for (float turn : {0.0f, Mathf::PI}) {
                      const float c = std::cos(0.0f + turn), s = std::sin(0.0f + turn);
                      auto at = [c, s](Vector2 q) { return Vector2{q.x * c - q.y * s, q.x * s + q.y * c}; };
                      const Vector2 tip = at({0.56f, 0.22f});
                      const std::array<Vector2, 3> head = {tip, at({0.36f, 0.0f}), at({0.76f, 0.0f})};
                      d = std::min(d, Sdf::ConvexPolygon(p, head));
                  }
                  return d;
              }),
              kWhite);
    return img;
}

RgbaImage WaveRing(int size)
{
    RgbaImage img(size, size);
    const Frame f(size, size);
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.98f); }), f.Paint([](Vector2 p) {
        const float t = Mathf::Clamp01(p.Magnitude() / 0.98f);
        return Color{1.0f, 0.86f, 0.4f, 0.35f * t * t * t};
    }));
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Ring(p, {}, 0.93f, 0.04f); }), Rgb(255, 236, 150, 0.9f));
    return img;
}
} // namespace

const std::vector<std::string_view>& ProceduralArt::DroneArtNames()
{
    static const std::vector<std::string_view> names = {"craft", "transmute", "ring"};
    return names;
}

RgbaImage ProceduralArt::DronePicture(std::string_view name, int size)
{
    if (name == "transmute")
        return TransmuteGlyph(size);
    if (name == "ring")
        return WaveRing(size);
    return Craft(size);
}

Sprite ProceduralArt::EnsureDronePicture(TextureRegistry& registry, std::string_view name)
{
    return registry.MakeSprite(ArtKit::EnsurePainted(registry, "art/drone_" + std::string(name), 128,
                                                     [name](int size) { return DronePicture(name, size); }));
}

} // namespace Engine

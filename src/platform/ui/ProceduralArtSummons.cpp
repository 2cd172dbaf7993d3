// ProceduralArt: the balls that the skills summon, each told apart by its shape: a burning
// rock in a ragged flame, the dark core of a black hole with its bright rim, the spiral
// arms that swirl around it, and the rim of a gold coin laid over the coin ball.
#include "ProceduralArt.h"

#include "ArtKit.h"
#include "Sdf.h"
#include "TextureRegistry.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

using namespace ArtKit;

namespace {

float Angle(Vector2 p) { return std::atan2(p.y, p.x); }

RgbaImage Meteor(int size)
{
    RgbaImage img(size, size);
    const Frame f(size, size);
    // The flame around the rock: ragged, hot yellow inside, orange and fading outside.
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Star(p, {0.0f, -0.04f}, 0.96f, 11, 1.5f); }), f.Paint([](Vector2 p) {
        const float t = Mathf::Clamp01((p.Magnitude() - 0.45f) / 0.5f);
        Color c = Mix(Rgb(255, 222, 92), Rgb(240, 84, 24), t);
        c.a = 1.0f - 0.55f * t;
        return c;
    }));
    // The rock: a lumpy disc lit from the upper left.
    auto rock = [](Vector2 p) {
        const float a = Angle(p);
        const float lumps = 0.035f * std::sin(5.0f * a) + 0.025f * std::sin(9.0f * a + 1.3f);
        return p.Magnitude() - (0.6f + lumps);
    };
    img.Layer(f.Shape([rock](Vector2 p) { return rock(p) - 0.05f; }), kOutline);
    img.Layer(f.Shape(rock), f.Paint([](Vector2 p) {
        const float t = Mathf::Clamp01((p - Vector2{-0.25f, 0.25f}).Magnitude() / 1.0f);
        return Mix(Rgb(150, 118, 96), Rgb(64, 46, 40), t);
    }));
    // Craters, and the glowing cracks between them.
    img.Layer(f.Shape([](Vector2 p) {
                  return std::min({Sdf::Circle(p, {-0.22f, 0.18f}, 0.13f), Sdf::Circle(p, {0.2f, -0.2f}, 0.1f),
                                   Sdf::Circle(p, {0.26f, 0.26f}, 0.07f)});
              }),
              Rgb(58, 40, 36));
    img.Layer(f.Shape([](Vector2 p) {
                  return std::min({Sdf::Segment(p, {-0.1f, 0.05f}, {0.08f, -0.08f}, 0.025f),
                                   Sdf::Segment(p, {0.08f, -0.08f}, {0.02f, -0.36f}, 0.022f),
                                   Sdf::Segment(p, {0.08f, -0.08f}, {0.36f, 0.02f}, 0.02f)});
              }),
              Rgb(255, 170, 60));
    return img;
}

RgbaImage BlackHole(int size)
{
    RgbaImage img(size, size);
    const Frame f(size, size);
    // A violet halo fading outwards, then the bright rim and the black core inside it.
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.98f); }), f.Paint([](Vector2 p) {
        const float t = Mathf::Clamp01((p.Magnitude() - 0.5f) / 0.48f);
        return Color{0.55f, 0.3f, 0.95f, 0.55f * (1.0f - t) * (1.0f - t)};
    }));
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.56f); }), Rgb(236, 210, 255));
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.5f); }), f.Paint([](Vector2 p) {
        const float t = Mathf::Clamp01(p.Magnitude() / 0.5f);
        return Mix(Rgb(4, 2, 10), Rgb(40, 18, 70), t * t * t);
    }));
    return img;
}

RgbaImage Swirl(int size)
{
    RgbaImage img(size, size);
    const Frame f(size, size);
    // Three spiral arms winding in towards the core, brightest near it.
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Ring(p, {}, 0.74f, 0.24f); }), f.Paint([](Vector2 p) {
        const float r = p.Magnitude();
        const float arm = 0.5f + 0.5f * std::sin(3.0f * Angle(p) + 9.0f * r);
        const float fade = Mathf::Clamp01((0.98f - r) / 0.4f);
        Color c = Mix(Rgb(190, 120, 255), Rgb(120, 210, 255), Mathf::Clamp01((r - 0.5f) / 0.45f));
        c.a = arm * arm * arm * fade;
        return c;
    }));
    return img;
}

RgbaImage CoinFace(int size)
{
    RgbaImage img(size, size);
    const Frame f(size, size);
    // Laid over a gold ball that carries the coin sign: the coin's raised, milled rim and
    // a gloss.
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Ring(p, {}, 0.84f, 0.07f); }), kGoldLight);
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Ring(p, {}, 0.73f, 0.035f); }), kGoldDark);
    img.Layer(f.Shape([](Vector2 p) {
                  const float a = Angle(p);
                  return Sdf::Ring(p, {}, 0.84f, 0.07f) + 0.05f * (std::sin(28.0f * a) > 0.0f ? 1.0f : -1.0f);
              }),
              kGoldDark);
    img.Layer(f.Shape([](Vector2 p) { return Sdf::Segment(p, {-0.42f, 0.48f}, {-0.12f, 0.64f}, 0.06f); }),
              Color{1, 1, 1, 0.7f});
    return img;
}
} // namespace

RgbaImage ProceduralArt::SummonPicture(std::string_view name, int size)
{
    if (name == "meteor")
        return Meteor(size);
    if (name == "black_hole")
        return BlackHole(size);
    if (name == "swirl")
        return Swirl(size);
    return CoinFace(size);
}

Sprite ProceduralArt::EnsureSummonPicture(TextureRegistry& registry, std::string_view name)
{
    return registry.MakeSprite(ArtKit::EnsurePainted(registry, "art/summon_" + std::string(name), 128,
                                                     [name](int size) { return SummonPicture(name, size); }));
}

} // namespace Engine

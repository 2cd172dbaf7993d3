// ProceduralArt: the store's gem packs. Each pack is a pile of the interface's gem cut, lit
// from the upper left, over a pale glow: the first pack a few gems, each larger pack a wider
// and taller heap, so the packs read as growing amounts before their numbers are read.
#include "ProceduralArt.h"

#include "ArtKit.h"
#include "Sdf.h"
#include "TextureRegistry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace Engine {

using namespace ArtKit;

namespace {
struct Placed {
    Vector2 centre;
    float scale;
};

// One gem of the shape of the interface's gem icon, at `at`.
void LayerGem(RgbaImage& img, const Frame& sq, Placed at)
{
    static constexpr std::array<Vector2, 5> outer{
        {{0.0f, -0.92f}, {0.92f, 0.2f}, {0.55f, 0.66f}, {-0.55f, 0.66f}, {-0.92f, 0.2f}}};
    static constexpr std::array<Vector2, 5> inner{
        {{0.0f, -0.76f}, {0.78f, 0.2f}, {0.48f, 0.56f}, {-0.48f, 0.56f}, {-0.78f, 0.2f}}};
    const auto local = [at](Vector2 p) { return Vector2{(p.x - at.centre.x) / at.scale, (p.y - at.centre.y) / at.scale}; };
    img.Layer(sq.Shape([=](Vector2 p) { return (Sdf::ConvexPolygon(local(p), outer) - 0.02f) * at.scale; }), kOutline);
    img.Layer(sq.Shape([=](Vector2 p) { return Sdf::ConvexPolygon(local(p), inner) * at.scale; }), sq.Paint([=](Vector2 p) {
        const Vector2 q = local(p);
        if (q.y > 0.2f)
            return std::fabs(q.x) < 0.26f ? kGemLight : kGem;
        return q.x < 0.0f ? kGem : kGemDark;
    }));
    img.Layer(sq.Shape([=](Vector2 p) { return Sdf::Segment(local(p), {-0.3f, 0.4f}, {-0.1f, 0.4f}, 0.05f) * at.scale; }),
              Color{1, 1, 1, 0.8f});
}

// The gems of pile `pile`, back row first, so the front ones cover them.
std::vector<Placed> Pile(int pile)
{
    switch (std::clamp(pile, 0, 3)) {
    case 0: return {{{-0.3f, -0.2f}, 0.34f}, {{0.32f, -0.22f}, 0.34f}, {{0.0f, 0.1f}, 0.4f}};
    case 1:
        return {{{-0.5f, -0.3f}, 0.3f}, {{0.5f, -0.3f}, 0.3f}, {{-0.22f, 0.12f}, 0.32f},
                {{0.24f, 0.12f}, 0.32f}, {{0.0f, -0.34f}, 0.36f}};
    case 2:
        return {{{-0.56f, -0.42f}, 0.28f}, {{0.56f, -0.42f}, 0.28f}, {{-0.36f, 0.0f}, 0.3f}, {{0.36f, 0.0f}, 0.3f},
                {{0.0f, 0.36f}, 0.32f},    {{-0.18f, -0.36f}, 0.32f}, {{0.2f, -0.38f}, 0.32f}};
    default:
        return {{{-0.66f, -0.5f}, 0.26f}, {{0.66f, -0.5f}, 0.26f}, {{-0.46f, -0.1f}, 0.28f}, {{0.46f, -0.1f}, 0.28f},
                {{-0.2f, 0.24f}, 0.3f},   {{0.22f, 0.24f}, 0.3f},  {{0.0f, 0.56f}, 0.3f},    {{-0.26f, -0.44f}, 0.32f},
                {{0.26f, -0.46f}, 0.32f}};
    }
}
} // namespace

RgbaImage ProceduralArt::GemPile(int pile, int size)
{
    RgbaImage img(size, size);
    const Frame sq(size, size);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {0.0f, -0.05f}, 0.92f); }),
              sq.Paint([](Vector2 p) {
                  const float d = std::sqrt(p.x * p.x + (p.y + 0.05f) * (p.y + 0.05f));
                  return Color{kGemLight.r, kGemLight.g, kGemLight.b, 0.28f * std::max(0.0f, 1.0f - d / 0.92f)};
              }));
    for (const Placed& gem : Pile(pile))
        LayerGem(img, sq, gem);
    return img;
}

Sprite ProceduralArt::EnsureGemPile(TextureRegistry& registry, int pile)
{
    return registry.MakeSprite(ArtKit::EnsurePainted(registry, "art/gem_pile_" + std::to_string(pile), 160,
                                                     [pile](int size) { return GemPile(pile, size); }));
}

} // namespace Engine

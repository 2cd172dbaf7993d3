/*
 * Paints pictures by stacking layers and registers them as textures. Each painter creates an
 * image, lays a Square of unit coordinates over it and adds layers, each made of a signed-distance
 * shape and a flat colour or a per-pixel paint; later layers go over earlier ones, so their order
 * is part of the picture. Build ties the painters to registry keys, handing over a callback
 * instead of pixels, and collects the resulting sprites. RegisterAll and Ensure differ only in
 * whether Build replaces entries that already fit.
 */
#include "ProceduralArt.h"

#include "ArtKit.h"
#include "Sdf.h"
#include "TextureRegistry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

using namespace ArtKit;

namespace {
// Shapes are written in a square of [-1, 1] units with y up; distances go back to pixels.
struct Square : Frame {
    // Equal width and height let a painter use the same unit numbers at any size, which is how
    // Ball serves 128, 64 and 32 pixels.
    explicit Square(int size) : Frame(size, size) {}
};

// A badge: a dark outline, a disc with a soft vertical shade and a gloss on its upper half.
void Badge(RgbaImage& img, const Square& sq, Color colour)
{
    // The outline is a full disc of radius 0.94, and the coloured disc of 0.84 covers all but a
    // rim 0.1 wide. Callers add their sign afterwards, so that it lies above the gloss.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.94f); }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.84f); }),
              sq.Paint([colour](Vector2 p) { return Mix(colour, Mix(colour, kOutline, 0.35f), (0.8f - p.y) / 1.6f); }));
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {0.0f, 0.42f}, 0.5f) + 0.0f * p.x; }),
              sq.Paint([](Vector2 p) { return Color{1, 1, 1, 0.22f * Mathf::Clamp01((p.y - 0.05f) / 0.6f)}; }));
}
} // namespace

RgbaImage ProceduralArt::Ball(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // Lit from the upper left: bright near the light, darker towards the far rim.
    const Vector2 light{-0.35f, 0.4f};
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.92f); }), sq.Paint([light](Vector2 p) {
        const float t = Mathf::Clamp01((p - light).Magnitude() / 1.35f);
        // Falls with t to the power 1.5, so the lit area stays bright and the darkening gathers
        // near the rim: t = 0.25 gives 0.925 and t = 1 gives 0.4.
        const float shade = 1.0f - 0.6f * t * std::sqrt(t);
        return Color{shade, shade, shade, 1.0f};
    }));
    // Highlight: a soft white spot.
    const Vector2 spot{-0.3f, 0.36f};
    img.Layer(sq.Shape([spot](Vector2 p) { return Sdf::Circle(p, spot, 0.26f); }), sq.Paint([spot](Vector2 p) {
        const float t = Mathf::Clamp01((p - spot).Magnitude() / 0.26f);
        // One minus a smoothstep: opacity is 0.95 at the centre, 0.475 at half the radius and 0 at
        // the edge, so the spot shows no visible border.
        return Color{1, 1, 1, 0.95f * (1.0f - t * t * (3.0f - 2.0f * t))};
    }));
    return img;
}

RgbaImage ProceduralArt::Block(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    const float r = 0.38f; // corner radius in units: 12 of 64 pixels
    // The darker base, which stays visible only where the face does not cover it. It reaches down
    // to y = -0.97 and the face to 0.08 - 0.85 = -0.77, leaving a lip of 0.2 at the bottom but
    // only 0.04 at the top.
    img.Layer(sq.Shape([r](Vector2 p) { return Sdf::RoundedBox(p, {}, {0.97f, 0.97f}, r); }), Color{0.62f, 0.62f, 0.62f, 1});
    // The face, lighter towards the top, inset so a darker lip shows at the bottom.
    img.Layer(sq.Shape([r](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, 0.08f}, {0.87f, 0.85f}, r - 0.08f); }),
              sq.Paint([](Vector2 p) {
                  // Runs from 0.86 at y = -0.8 to 1.0 at y = 0.8 and is clamped outside that
                  // range, so a tint is never brightened beyond its own colour.
                  const float shade = 0.86f + 0.14f * Mathf::Clamp01((p.y + 0.8f) / 1.6f);
                  return Color{shade, shade, shade, 1};
              }));
    // A thin shine along the top edge.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, 0.72f}, {0.6f, 0.06f}, 0.06f); }),
              Color{1, 1, 1, 0.7f});
    return img;
}

RgbaImage ProceduralArt::Panel(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // At 64 pixels a unit is 32 pixels, so the rounding ends (0.02 + 0.6) * 32, about 20 pixels
    // from the edge. This has to stay within PanelBorder, or slicing would stretch the corners.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {}, {0.98f, 0.98f}, 0.6f); }), kWhite);
    return img;
}

RgbaImage ProceduralArt::Glow(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 1.0f); }), sq.Paint([](Vector2 p) {
        const float t = Mathf::Clamp01(1.0f - p.Magnitude());
        // The smoothstep reaches zero at the rim of the disc with no slope, so the glow ends
        // without an edge; half way out the opacity is 0.5.
        return Color{1, 1, 1, t * t * (3.0f - 2.0f * t)};
    }));
    return img;
}

RgbaImage ProceduralArt::Coin(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.94f); }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.85f); }), kGoldDark);
    // Raised by 0.03 so that the dark rim looks thicker below, 0.16 against 0.1 above, which gives
    // the coin its depth.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {0.0f, 0.03f}, 0.72f); }),
              sq.Paint([](Vector2 p) { return Mix(kGoldLight, kGold, (0.7f - p.y) / 1.1f); }));
    // An embossed ring and a bold "C" inside it (gold is the star: the coin must not look
    // like it), with a gloss over the upper half.
    const auto c = [](Vector2 p, float thickness) {
        // The maximum with a negated distance cuts the box out of the ring. The box spans x from
        // 0.14 to 0.54 and y from -0.13 to 0.13, so it opens only the right side and leaves a "C".
        return std::max(Sdf::Ring(p, {}, 0.3f, thickness), -Sdf::RoundedBox(p, {0.34f, 0.0f}, {0.2f, 0.13f}, 0.0f));
    };
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Ring(p, {0.0f, -0.02f}, 0.6f, 0.05f); }), kGoldDark);
    // The dark letter is thicker and 0.03 lower than the light one drawn over it, so it shows as
    // an outline with a shadow beneath.
    img.Layer(sq.Shape([c](Vector2 p) { return c(p - Vector2{0.0f, -0.03f}, 0.17f); }), kGoldDark);
    img.Layer(sq.Shape([c](Vector2 p) { return c(p, 0.13f); }), kGoldLight);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {-0.25f, 0.35f}, 0.2f); }), Color{1, 1, 1, 0.35f});
    return img;
}

RgbaImage ProceduralArt::Gem(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // Both outlines list their corners in the same turning order, counter-clockwise from the
    // bottom tip. They are static so that the captureless lambdas below can read them.
    static constexpr std::array<Vector2, 5> outer{
        {{0.0f, -0.92f}, {0.92f, 0.2f}, {0.55f, 0.66f}, {-0.55f, 0.66f}, {-0.92f, 0.2f}}};
    static constexpr std::array<Vector2, 5> inner{
        {{0.0f, -0.76f}, {0.78f, 0.2f}, {0.48f, 0.56f}, {-0.48f, 0.56f}, {-0.78f, 0.2f}}};
    // Subtracting from a signed distance moves the edge outward, here by 0.02 units, and rounds
    // the corners.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::ConvexPolygon(p, outer) - 0.02f; }), kOutline);
    // Facets: a light table and crown, a pavilion split into a lit and a shaded half.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::ConvexPolygon(p, inner); }), sq.Paint([](Vector2 p) {
        // The widest line, y = 0.2, parts crown from pavilion. Above it the middle strip within
        // 0.26 of the axis is the light table; below it the left half is lit and the right half
        // shaded. The thin white segment drawn next lies on this line.
        if (p.y > 0.2f)
            return std::fabs(p.x) < 0.26f ? kGemLight : kGem;
        return p.x < 0.0f ? kGem : kGemDark;
    }));
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Segment(p, {-0.78f, 0.2f}, {0.78f, 0.2f}, 0.015f); }),
              Color{1, 1, 1, 0.5f});
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Segment(p, {-0.3f, 0.4f}, {-0.1f, 0.4f}, 0.05f); }),
              Color{1, 1, 1, 0.8f});
    return img;
}

RgbaImage ProceduralArt::Star(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Star(p, {0.0f, -0.04f}, 0.98f, 5, 2.6f) - 0.03f; }), kOutline);
    // Shares the outline's centre, so the dark border is even on all points. The gradient goes
    // from light gold at y = 0.6 to orange at y = -0.8.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Star(p, {0.0f, -0.04f}, 0.84f, 5, 2.6f); }),
              sq.Paint([](Vector2 p) { return Mix(kGoldLight, kOrange, (0.6f - p.y) / 1.4f); }));
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Star(p, {-0.08f, 0.06f}, 0.34f, 5, 2.6f); }), Color{1, 1, 1, 0.3f});
    return img;
}

RgbaImage ProceduralArt::CriticalStrike(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Star(p, {}, 0.98f, 8, 3.2f) - 0.03f; }), kOutline);
    // Red, orange and the bright core are nested around one centre, each smaller than the last, so
    // drawing them in another order would hide the inner ones.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Star(p, {}, 0.86f, 8, 3.2f); }), kRed);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Star(p, {}, 0.6f, 8, 3.0f); }), kOrange);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.26f); }),
              sq.Paint([](Vector2 p) { return Mix(kWhite, kGoldLight, p.Magnitude() / 0.26f); }));
    return img;
}

RgbaImage ProceduralArt::Info(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    Badge(img, sq, kBlue);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {0.0f, 0.42f}, 0.13f); }), kWhite);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Segment(p, {0.0f, 0.12f}, {0.0f, -0.5f}, 0.11f); }), kWhite);
    return img;
}

RgbaImage ProceduralArt::Level(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // A violet tag with "LV" on it: the level reads as a level, not as another coin or gem.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {}, {0.96f, 0.66f}, 0.3f); }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {}, {0.86f, 0.56f}, 0.22f); }),
              sq.Paint([](Vector2 p) { return Mix(Mix(kPurple, kWhite, 0.2f), Mix(kPurple, kOutline, 0.3f), (0.5f - p.y) / 1.0f); }));
    // The minimum of the distances joins the strokes into one shape, so the letters go down as a
    // single layer and the places where strokes meet are not blended twice. L spans x from -0.56
    // to -0.16 and V from 0.06 to 0.54.
    const auto letters = [](Vector2 p) {
        const float l = std::min(Sdf::Segment(p, {-0.56f, 0.3f}, {-0.56f, -0.3f}, 0.09f),
                                 Sdf::Segment(p, {-0.56f, -0.3f}, {-0.16f, -0.3f}, 0.09f));
        const float v = std::min(Sdf::Segment(p, {0.06f, 0.3f}, {0.3f, -0.3f}, 0.09f),
                                 Sdf::Segment(p, {0.3f, -0.3f}, {0.54f, 0.3f}, 0.09f));
        return std::min(l, v);
    };
    img.Layer(sq.Shape(letters), kWhite);
    return img;
}

RgbaImage ProceduralArt::Inventory(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // A chest: body, lid and a golden clasp, outlined.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, -0.05f}, {0.92f, 0.78f}, 0.2f); }), kOutline);
    // Body and lid overlap on purpose: the body reaches up to y = 0.32 and the lid down to 0.25.
    // The lid hides the body's top, the dark seam at 0.24 covers the join, and the clasp comes
    // last because it crosses the seam.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, -0.2f}, {0.8f, 0.52f}, 0.1f); }),
              sq.Paint([](Vector2 p) { return Mix(kBrown, kBrownDark, (0.2f - p.y) / 0.8f); }));
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, 0.45f}, {0.8f, 0.2f}, 0.12f); }),
              sq.Paint([](Vector2 p) { return Mix(kBrown, kGoldLight, (p.y - 0.35f) * 0.6f); }));
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Segment(p, {-0.8f, 0.24f}, {0.8f, 0.24f}, 0.05f); }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, 0.18f}, {0.17f, 0.22f}, 0.07f); }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, 0.18f}, {0.1f, 0.15f}, 0.04f); }), kGold);
    return img;
}

RgbaImage ProceduralArt::Tick(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    Badge(img, sq, kGreen);
    // Two strokes that share the point (-0.12, -0.3), joined by the minimum into one shape with a
    // clean corner.
    const auto check = [](Vector2 p) {
        return std::min(Sdf::Segment(p, {-0.42f, 0.02f}, {-0.12f, -0.3f}, 0.12f),
                        Sdf::Segment(p, {-0.12f, -0.3f}, {0.45f, 0.36f}, 0.12f));
    };
    img.Layer(sq.Shape(check), kWhite);
    return img;
}

ProceduralArt::Sprites ProceduralArt::RegisterAll(TextureRegistry& registry) { return Build(registry, true); }

ProceduralArt::Sprites ProceduralArt::Ensure(TextureRegistry& registry) { return Build(registry, false); }

ProceduralArt::Sprites ProceduralArt::Build(TextureRegistry& registry, bool repaint)
{
    // Registered at once, painted when first drawn (see TextureRegistry::AddPainted).
    auto add = [&registry, repaint](const char* name, RgbaImage (*paint)(int), int size, int width = 0) {
        const std::string key = std::string("art/") + name;
        TextureId id = registry.Find(key);
        const TextureRegistry::Texture* existing = registry.Peek(id);
        // An entry is kept only if it exists, is not external and has the wanted height; the width
        // is not compared. The callback captures the painter and size by value because it can run
        // long after this lambda has returned.
        if (repaint || existing == nullptr || existing->external || existing->height != size)
            id = registry.AddPainted(key, width > 0 ? width : size, size, [paint, size] { return paint(size).ToRgba8(); });
        return registry.MakeSprite(id);
    };
    Sprites s;
    s.ball = add("ball", &Ball, 128);
    // Balls fly by the hundred a few dozen pixels wide: smaller paintings of the same ball
    // keep their edges clean there, and cost the renderer less than the large one shrunk.
    registry.SetSmallerVersions(s.ball.texture, {add("ball@64", &Ball, 64).texture, add("ball@32", &Ball, 32).texture});
    s.block = add("block", &Block, 64);
    // The border is in pixels of the 64-pixel painting, so the two must change together. The
    // block's corners end about 13 pixels in, inside the 20-pixel border, so only straight edges
    // are stretched.
    s.block.borderLeft = s.block.borderRight = s.block.borderTop = s.block.borderBottom = BlockBorder;
    s.panel = add("panel", &Panel, 64);
    s.panel.borderLeft = s.panel.borderRight = s.panel.borderTop = s.panel.borderBottom = PanelBorder;
    s.glow = add("glow", &Glow, 128);
    s.coin = add("coin", &Coin, 128);
    s.gem = add("gem", &Gem, 128);
    s.star = add("star", &Star, 128);
    s.criticalStrike = add("critical", &CriticalStrike, 128);
    s.info = add("info", &Info, 128);
    s.level = add("level", &Level, 128);
    s.inventory = add("inventory", &Inventory, 128);
    s.tick = add("tick", &Tick, 128);
    // These three are not square, so they pass a width derived from the same height that the
    // painter gets: 128 by 64, 112 by 96, and 111 by 96, where the hexagon's 111.36 is cut to a
    // whole pixel.
    s.rectangle = add("rectangle", &Rectangle, 64, RectangleWidth(64));
    s.triangle = add("triangle", &Triangle, 96, TriangleWidth(96));
    s.hexagon = add("hexagon", &Hexagon, 96, HexagonWidth(96));
    s.flame = add("flame", &Flame, 128);
    s.snowflake = add("snowflake", &Snowflake, 128);
    return s;
}

} // namespace Engine

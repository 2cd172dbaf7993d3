// ProceduralArt: the icons of the screens and the bottom bar, drawn in the icons' palette
// with the same dark outline, so they sit beside the status bar's icons as one set.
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
// Paints small square pictures from signed distance functions: negative is inside a shape, so min
// joins two shapes, max keeps their overlap and a negated distance cuts away. Each painter creates
// an image, makes a Square frame of the same size and lays shapes over it back to front, so the
// order of the Layer calls decides what covers what. Coordinates are centred with y up, which
// keeps the drawings independent of the pixel size. EnsureScreenIcons at the end hands these
// painters to the texture registry and returns the sprites together.
struct Square : Frame {
    explicit Square(int size) : Frame(size, size) {}
};

// Distances made by hand subtract this once. Ring widths take it twice, because a ring's width is
// measured across both of its edges.
constexpr float c_Outline = 0.07f; // the dark rim around every shape, in units

// `p` turned by `degrees` about `centre` (to draw a shape turned the other way).
Vector2 Turned(Vector2 p, Vector2 centre, float degrees)
{
    // std::cos and std::sin take radians. Turning the sample point instead of the shape lets the
    // distance functions stay axis-aligned.
    const float a = degrees * 3.14159265f / 180.0f;
    const Vector2 d = p - centre;
    return {centre.x + d.x * std::cos(a) - d.y * std::sin(a), centre.y + d.x * std::sin(a) + d.y * std::cos(a)};
}

// A lit ball of `colour` at `c` with radius `r`, outlined.
void ShadedBall(RgbaImage& img, const Square& sq, Vector2 c, float r, Color colour)
{
    // The rim is a full disc, larger by c_Outline, and the ball is painted over its middle. With r
    // = 0.4 it reaches 0.47, so only the outer 0.07 stays visible.
    img.Layer(sq.Shape([c, r](Vector2 p) { return Sdf::Circle(p, c, r + c_Outline); }), kOutline);
    img.Layer(sq.Shape([c, r](Vector2 p) { return Sdf::Circle(p, c, r); }), sq.Paint([c, r, colour](Vector2 p) {
        // The gradient runs outward from a point up and to the left of the centre. That point lies
        // about 0.53r off centre, so the far edge of the ball is about 1.53r away; dividing by
        // 1.6r gives at most 0.96, and the darkest tone is nearly reached at the lower right.
        const Vector2 light{c.x - 0.35f * r, c.y + 0.4f * r};
        return Mix(Mix(colour, kWhite, 0.35f), Mix(colour, kOutline, 0.4f), (p - light).Magnitude() / (1.6f * r));
    }));
    // The gloss spot scales with r like the shading, so balls of different radii look alike.
    img.Layer(sq.Shape([c, r](Vector2 p) { return Sdf::Circle(p, {c.x - 0.35f * r, c.y + 0.38f * r}, 0.24f * r); }),
              Color{1, 1, 1, 0.6f});
}
} // namespace

RgbaImage ProceduralArt::BallsIcon(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // Three balls stacked: two below, one on top.
    ShadedBall(img, sq, {-0.42f, -0.4f}, 0.4f, kBlue);
    ShadedBall(img, sq, {0.42f, -0.4f}, 0.4f, kGreen);
    // Drawn last so that this ball and its rim overlap the two below. Its bottom edge is at 0.32 -
    // 0.42 = -0.1, while theirs rise to 0.0.
    ShadedBall(img, sq, {0.0f, 0.32f}, 0.42f, kOrange);
    return img;
}

RgbaImage ProceduralArt::CardsIcon(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // Two cards fanned out: the back one turned left, the front one turned right.
    const auto card = [](float degrees, Vector2 centre, float grow) {
        // The returned lambda outlives this call, so it must copy degrees, centre and grow;
        // captured by reference they would dangle. Half-size and corner radius grow together: 0.42
        // by 0.62 with radius 0.12 becomes 0.49 by 0.69 with radius 0.19 for the rim.
        return [=](Vector2 p) {
            return Sdf::RoundedBox(Turned(p, centre, degrees), centre, {0.42f + grow, 0.62f + grow}, 0.12f + grow);
        };
    };
    img.Layer(sq.Shape(card(14.0f, {-0.2f, 0.02f}, c_Outline)), kOutline);
    // Angle and centre must match the rim's call above, or the rim shows unevenly. The paint uses
    // the unturned point, so the gradient stays vertical in the picture although the card is
    // turned.
    img.Layer(sq.Shape(card(14.0f, {-0.2f, 0.02f}, 0.0f)),
              sq.Paint([](Vector2 p) { return Mix(kPurple, Mix(kPurple, kOutline, 0.3f), (0.6f - p.y) / 1.2f); }));
    img.Layer(sq.Shape(card(-12.0f, {0.22f, -0.04f}, c_Outline)), kOutline);
    img.Layer(sq.Shape(card(-12.0f, {0.22f, -0.04f}, 0.0f)),
              sq.Paint([](Vector2 p) { return Mix(kGemLight, kGem, (0.6f - p.y) / 1.2f); }));
    // The front card's emblem: a small diamond.
    static constexpr std::array<Vector2, 4> diamond{{{0.22f, -0.34f}, {0.44f, -0.04f}, {0.22f, 0.26f}, {0.0f, -0.04f}}};
    // The diamond is centred on the front card's centre and turned by the same angle, so it sits
    // square on the card; move or turn the card and these values must follow. Being static, the
    // array can be used without a capture.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::ConvexPolygon(Turned(p, {0.22f, -0.04f}, -12.0f), diamond); }),
              kGemDark);
    return img;
}

RgbaImage ProceduralArt::UpgradesIcon(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // A green chip with a bold arrow pointing up.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {}, {0.86f, 0.86f}, 0.3f); }), kOutline);
    // The rim here comes from the two box sizes, 0.86 - 0.78 = 0.08, and not from c_Outline.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {}, {0.78f, 0.78f}, 0.24f); }),
              sq.Paint([](Vector2 p) { return Mix(Mix(kGreen, kWhite, 0.25f), Mix(kGreen, kOutline, 0.3f), (0.7f - p.y) / 1.4f); }));
    static constexpr std::array<Vector2, 3> head{{{-0.5f, 0.02f}, {0.5f, 0.02f}, {0.0f, 0.58f}}};
    img.Layer(sq.Shape([](Vector2 p) {
                  // The shaft's top is at -0.28 + 0.34 = 0.06, just above the head's base at 0.02,
                  // so the two join without a gap.
                  return std::min(Sdf::RoundedPolygon(p, head, 0.04f),
                                  Sdf::RoundedBox(p, {0.0f, -0.28f}, {0.18f, 0.34f}, 0.04f));
              }),
              kWhite);
    return img;
}

RgbaImage ProceduralArt::ShopIcon(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // A shopping bag: a handle arching over a rounded body with a golden clasp.
    img.Layer(sq.Shape([](Vector2 p) {
                  // The second term keeps only what lies above y = 0.22. The cut ends stay hidden
                  // because the body, drawn later, reaches up to -0.26 + 0.58 = 0.32.
                  return std::max(Sdf::Ring(p, {0.0f, 0.3f}, 0.32f, 0.1f + 2.0f * c_Outline), -(p.y - 0.22f));
              }),
              kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return std::max(Sdf::Ring(p, {0.0f, 0.3f}, 0.32f, 0.1f), -(p.y - 0.22f)); }),
              kBrownDark);
    // The body has a rim of its own, laid over the handle, so a dark line parts the two.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, -0.26f}, {0.74f + c_Outline, 0.58f + c_Outline}, 0.2f); }),
              kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, -0.26f}, {0.74f, 0.58f}, 0.16f); }),
              sq.Paint([](Vector2 p) { return Mix(Mix(kRed, kWhite, 0.2f), Mix(kRed, kOutline, 0.3f), (0.3f - p.y) / 1.1f); }));
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {0.0f, -0.12f}, 0.14f); }), kGold);
    return img;
}

RgbaImage ProceduralArt::TrophyIcon(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // A cup on a stem and a base, with a handle on either side.
    const auto cup = [](Vector2 p) {
        // The disc would reach 0.92, so it is cut flat at 0.72. The lip on the next line spans
        // 0.58 to 0.74 and covers that cut.
        const float bowl = std::max(Sdf::Circle(p, {0.0f, 0.36f}, 0.56f), p.y - 0.72f);
        return std::min(bowl, Sdf::RoundedBox(p, {0.0f, 0.66f}, {0.56f, 0.08f}, 0.04f));
    };
    const auto handles = [](Vector2 p) {
        // The ring centres lie close to the bowl's edge. The cup is painted after the handles and
        // hides their inner halves, which leaves an ear on either side.
        return std::min(Sdf::Ring(p, {-0.56f, 0.4f}, 0.2f, 0.09f), Sdf::Ring(p, {0.56f, 0.4f}, 0.2f, 0.09f));
    };
    const auto foot = [](Vector2 p) {
        // The stem spans -0.56 to -0.16. It runs 0.04 into the bowl, whose lowest point is -0.2,
        // and stands exactly on top of the base.
        return std::min(Sdf::RoundedBox(p, {0.0f, -0.36f}, {0.1f, 0.2f}, 0.03f),
                        Sdf::RoundedBox(p, {0.0f, -0.7f}, {0.44f, 0.14f}, 0.06f));
    };
    // One rim is made for the union of the parts, so no dark line crosses the joints between cup,
    // handles and foot.
    img.Layer(sq.Shape([=](Vector2 p) { return std::min({cup(p), handles(p), foot(p)}) - c_Outline; }), kOutline);
    img.Layer(sq.Shape(handles), kGoldDark);
    img.Layer(sq.Shape(foot), kGoldDark);
    img.Layer(sq.Shape(cup), sq.Paint([](Vector2 p) { return Mix(kGoldLight, kOrange, (0.8f - p.y) / 1.2f); }));
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Star(p, {0.0f, 0.3f}, 0.24f, 5, 2.6f); }), kWhite);
    return img;
}

RgbaImage ProceduralArt::PlayerIcon(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // A head over rounded shoulders.
    const auto shoulders = [](Vector2 p) {
        return std::max(Sdf::RoundedBox(p, {0.0f, -0.62f}, {0.72f, 0.5f}, 0.42f), p.y + 0.86f - 2.0f);
    };
    // Head and shoulders are 0.1 apart on the centre line, from -0.02 to -0.12. Two rims of 0.07
    // more than fill that, so the figure has a single silhouette with a dark neck line.
    img.Layer(sq.Shape([=](Vector2 p) { return std::min(Sdf::Circle(p, {0.0f, 0.38f}, 0.4f), shoulders(p)) - c_Outline; }),
              kOutline);
    img.Layer(sq.Shape(shoulders),
              sq.Paint([](Vector2 p) { return Mix(Mix(kBlue, kWhite, 0.3f), Mix(kBlue, kOutline, 0.3f), (-0.2f - p.y) / 0.8f); }));
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {0.0f, 0.38f}, 0.4f); }),
              sq.Paint([](Vector2 p) { return Mix(kGemLight, Mix(kGem, kBlue, 0.4f), (0.7f - p.y) / 0.8f); }));
    return img;
}

RgbaImage ProceduralArt::LockIcon(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // A padlock: a shackle over a golden body with a keyhole.
    const auto shackle = [](Vector2 p, float grow) {
        // Grow is added to the ring's full width, so each edge moves by half of it; the legs
        // therefore add grow * 0.5 to their half-width. With 2 * c_Outline = 0.14 both gain 0.07
        // per side and stay flush.
        const float arch = std::max(Sdf::Ring(p, {0.0f, 0.2f}, 0.36f, 0.16f + grow), -(p.y - 0.2f));
        // The legs run from -0.14 to 0.22, overlapping the arch by 0.02 above. Their lower ends
        // disappear behind the body, whose top is at 0.14, so their length needs no rim.
        const float legs = std::min(Sdf::RoundedBox(p, {-0.36f, 0.04f}, {0.08f + grow * 0.5f, 0.18f}, 0.0f),
                                    Sdf::RoundedBox(p, {0.36f, 0.04f}, {0.08f + grow * 0.5f, 0.18f}, 0.0f));
        return std::min(arch, legs);
    };
    img.Layer(sq.Shape([=](Vector2 p) { return shackle(p, 2.0f * c_Outline); }), kOutline);
    img.Layer(sq.Shape([=](Vector2 p) { return shackle(p, 0.0f); }), Color{0.78f, 0.8f, 0.88f, 1.0f});
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, -0.36f}, {0.62f + c_Outline, 0.5f + c_Outline}, 0.2f); }),
              kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {0.0f, -0.36f}, {0.62f, 0.5f}, 0.16f); }),
              sq.Paint([](Vector2 p) { return Mix(kGoldLight, kGoldDark, (0.1f - p.y) / 0.9f); }));
    img.Layer(sq.Shape([](Vector2 p) {
                  // A disc joined to a short stroke below it, in the rim's colour so that it reads
                  // as an opening.
                  return std::min(Sdf::Circle(p, {0.0f, -0.28f}, 0.12f), Sdf::Segment(p, {0.0f, -0.3f}, {0.0f, -0.58f}, 0.06f));
              }),
              kOutline);
    return img;
}

RgbaImage ProceduralArt::CloseIcon(int size)
{
    RgbaImage img(size, size);
    const Square sq(size);
    // A cross on a dark disc.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.94f); }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.84f); }), Rgb(72, 78, 130));
    img.Layer(sq.Shape([](Vector2 p) {
                  // Two strokes with rounded reach in mind: their ends lie about 0.51 from the
                  // centre, well within the inner disc of 0.84.
                  return std::min(Sdf::Segment(p, {-0.36f, -0.36f}, {0.36f, 0.36f}, 0.1f),
                                  Sdf::Segment(p, {-0.36f, 0.36f}, {0.36f, -0.36f}, 0.1f));
              }),
              kWhite);
    return img;
}

ProceduralArt::ScreenIcons ProceduralArt::EnsureScreenIcons(TextureRegistry& registry)
{
    // Takes a plain function pointer, so a painter must have the form RgbaImage(int); one that
    // needs further arguments does not fit. The name becomes part of the texture's key, as in
    // art/screen-balls, and has to differ from icon to icon.
    auto add = [&registry](const char* name, RgbaImage (*paint)(int)) {
        return registry.MakeSprite(ArtKit::EnsurePainted(registry, std::string("art/") + name, 128, paint));
    };
    ScreenIcons icons;
    icons.balls = add("screen-balls", &BallsIcon);
    icons.cards = add("screen-cards", &CardsIcon);
    icons.upgrades = add("screen-upgrades", &UpgradesIcon);
    icons.shop = add("screen-shop", &ShopIcon);
    icons.trophy = add("screen-trophy", &TrophyIcon);
    icons.player = add("screen-player", &PlayerIcon);
    // The lock and close keys carry no screen- prefix, so look for art/lock and art/close.
    icons.lock = add("lock", &LockIcon);
    icons.close = add("close", &CloseIcon);
    return icons;
}

} // namespace Engine

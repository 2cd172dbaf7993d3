// ProceduralArt: the card screen's pictures. A card's picture is a light emblem of what the
// card does (a blade for damage, a wing for speed, a crown for gold ...) on a dark rounded
// ground lit from the top in the card's colour; a skill's icon is a round, rimmed button face
// with the skill's sign; the rarity frames lie over a card's picture and differ in shape and
// ornament, so that they are told apart without their colours: a plain border (Uncommon), a
// notch cut into every corner (Rare), a double border (Epic), a double border with a crown
// on top and a stud on every corner (Legendary).
#include "ProceduralArt.h"

#include "ArtKit.h"
#include "Sdf.h"
#include "TextureRegistry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace Engine {

using namespace ArtKit;

namespace {
// How far a sign's shadow reaches beyond the sign on every side, before its shift downwards.
constexpr float c_Outline = 0.07f;
using Sign = std::function<float(Vector2)>;

// One row of a picture table: the name that callers ask for, the colour behind the sign, and the
// sign itself.
struct Look {
    std::string_view name;
    Color ground;
    // Returns the distance from a point to the sign's edge, negative inside. PaintSign relies on
    // this when it grows and scales the shape.
    Sign sign;
};

// A point is inside the union if it is inside at least one part, so the smallest distance decides.
// The list must not be empty.
float Union(std::initializer_list<float> distances) { return std::min(distances); }
// Negating the hole's distance swaps its inside and outside. With shape -0.3 and hole -0.1 the
// result is 0.1, so the point is outside: it lies in the hole.
float Cut(float shape, float hole) { return std::max(shape, -hole); }
// A ring of width `width` just inside the outline of `shape`.
float Rim(float shape, float width) { return std::max(shape, -(shape + width)); }

// The union of equal circles; an empty list gives a shape that covers nothing.
float Dots(Vector2 p, std::initializer_list<Vector2> centres, float r)
{
    float d = 1e9f;
    for (Vector2 c : centres)
        d = std::min(d, Sdf::Circle(p, c, r));
    return d;
}

// The signs, in units of a picture's half height (x right, y up).
float Blade(Vector2 p)
{
    const float blade = Sdf::UnevenCapsule(p, {-0.22f, -0.22f}, {0.5f, 0.5f}, 0.13f, 0.02f);
    // The guard crosses the blade at a right angle: its middle, (-0.24, -0.24), lies on the
    // diagonal that the blade and grip follow.
    const float guard = Sdf::Segment(p, {-0.42f, -0.06f}, {-0.06f, -0.42f}, 0.06f);
    const float grip = Sdf::Segment(p, {-0.3f, -0.3f}, {-0.56f, -0.56f}, 0.07f);
    return Union({blade, guard, grip});
}

float Hammer(Vector2 p)
{
    return Union({Sdf::RoundedBox(p, {0.0f, 0.3f}, {0.46f, 0.2f}, 0.06f), Sdf::Segment(p, {0.0f, 0.2f}, {0.0f, -0.6f}, 0.08f)});
}

float Prism(Vector2 p)
{
    // Static, so the corners are set up once and not for every sampled point. The corners go
    // counter-clockwise, as in the other polygons here.
    static const std::array<Vector2, 3> tri{{{-0.5f, -0.36f}, {0.5f, -0.36f}, {0.0f, 0.5f}}};
    const float body = Sdf::RoundedPolygon(p, tri, 0.04f);
    const float beam = Sdf::Segment(p, {-0.66f, 0.0f}, {-0.2f, 0.06f}, 0.035f);
    const float rays = Union({Sdf::Segment(p, {0.22f, 0.02f}, {0.66f, 0.18f}, 0.035f), Sdf::Segment(p, {0.24f, -0.06f}, {0.66f, -0.06f}, 0.035f),
                              Sdf::Segment(p, {0.22f, -0.14f}, {0.66f, -0.3f}, 0.035f)});
    // Only the body is hollowed. The beam and rays end a little inside it, so they cross its rim
    // and join it without a gap.
    return Union({Rim(body, 0.1f), beam, rays});
}

float Crosshair(Vector2 p)
{
    // The four ticks run from 0.24 to 0.66: they cross the ring at 0.42 but stop short of the dot
    // in the middle.
    return Union({Sdf::Ring(p, {}, 0.42f, 0.06f), Sdf::Circle(p, {}, 0.09f), Sdf::Segment(p, {0.0f, 0.24f}, {0.0f, 0.66f}, 0.05f),
                  Sdf::Segment(p, {0.0f, -0.24f}, {0.0f, -0.66f}, 0.05f), Sdf::Segment(p, {0.24f, 0.0f}, {0.66f, 0.0f}, 0.05f),
                  Sdf::Segment(p, {-0.24f, 0.0f}, {-0.66f, 0.0f}, 0.05f)});
}

float Shatter(Vector2 p)
{
    const float star = Sdf::Star(p, {}, 0.62f, 5, 2.6f);
    const float cracks = Union({Sdf::Segment(p, {0.0f, 0.05f}, {-0.12f, 0.4f}, 0.035f), Sdf::Segment(p, {0.0f, 0.05f}, {0.3f, -0.2f}, 0.035f),
                                Sdf::Segment(p, {0.0f, 0.05f}, {-0.26f, -0.3f}, 0.035f)});
    // The cracks are cut out of the star, so the ground shows through them.
    return Cut(star, cracks);
}

float Wing(Vector2 p)
{
    // The three feathers share one root at (-0.4, -0.3) and fan out from there, each lower one
    // thinner.
    return Union({Sdf::UnevenCapsule(p, {-0.4f, -0.3f}, {0.5f, 0.45f}, 0.16f, 0.07f), Sdf::UnevenCapsule(p, {-0.4f, -0.3f}, {0.58f, 0.12f}, 0.14f, 0.06f),
                  Sdf::UnevenCapsule(p, {-0.4f, -0.3f}, {0.56f, -0.2f}, 0.12f, 0.05f)});
}

float Cluster(Vector2 p) { return Dots(p, {{-0.28f, -0.24f}, {0.28f, -0.24f}, {0.0f, 0.24f}}, 0.22f); }

float Coins(Vector2 p)
{
    float d = 1e9f;
    // The slabs are centred at -0.38, -0.12 and 0.14. Each is 0.2 high, which leaves a gap of 0.06
    // between them; the top one ends at 0.24, just where the round coin above begins.
    for (int i = 0; i < 3; ++i)
        d = std::min(d, Rim(Sdf::RoundedBox(p, {0.0f, -0.38f + 0.26f * static_cast<float>(i)}, {0.42f, 0.1f}, 0.1f), 0.05f));
    return Union({d, Rim(Sdf::Circle(p, {0.0f, 0.44f}, 0.2f), 0.06f)});
}

float Crown(Vector2 p)
{
    // A zigzag outline is not convex, so the crown is built from three triangles. Neighbours
    // overlap by 0.02 at the base, and all stand on the band's top edge at -0.2.
    static const std::array<Vector2, 3> left{{{-0.52f, -0.2f}, {-0.18f, -0.2f}, {-0.48f, 0.36f}}};
    static const std::array<Vector2, 3> middle{{{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.0f, 0.46f}}};
    static const std::array<Vector2, 3> right{{{0.18f, -0.2f}, {0.52f, -0.2f}, {0.48f, 0.36f}}};
    return Union({Sdf::RoundedBox(p, {0.0f, -0.34f}, {0.52f, 0.14f}, 0.04f), Sdf::ConvexPolygon(p, left), Sdf::ConvexPolygon(p, middle),
                  Sdf::ConvexPolygon(p, right), Dots(p, {{-0.48f, 0.4f}, {0.0f, 0.5f}, {0.48f, 0.4f}}, 0.07f)});
}

float Chalice(Vector2 p)
{
    // The second term is positive above 0.34, the circle's centre, so only the lower half of the
    // circle is kept as the bowl.
    const float cup = std::max(Sdf::Circle(p, {0.0f, 0.34f}, 0.42f), p.y - 0.34f);
    return Union({cup, Sdf::RoundedBox(p, {0.0f, 0.38f}, {0.44f, 0.05f}, 0.03f), Sdf::Segment(p, {0.0f, 0.0f}, {0.0f, -0.42f}, 0.07f),
                  Sdf::RoundedBox(p, {0.0f, -0.48f}, {0.3f, 0.07f}, 0.05f)});
}

float LuckyBlock(Vector2 p)
{
    // Neighbouring leaves have centres about 0.2 apart, less than two radii (0.24), so they merge
    // into one clover.
    const float clover = Dots(p, {{0.0f, 0.14f}, {0.14f, 0.0f}, {0.0f, -0.14f}, {-0.14f, 0.0f}}, 0.12f);
    return Cut(Sdf::RoundedBox(p, {}, {0.5f, 0.5f}, 0.1f), clover);
}

float Treasure(Vector2 p)
{
    const float body = Sdf::RoundedBox(p, {0.0f, -0.2f}, {0.54f, 0.3f}, 0.06f);
    const float lid = Sdf::RoundedBox(p, {0.0f, 0.28f}, {0.54f, 0.14f}, 0.14f);
    const float lock = Sdf::RoundedBox(p, {0.0f, 0.06f}, {0.1f, 0.12f}, 0.04f);
    // The seam is 0.6 wide to each side, more than the chest's 0.54, so it parts lid and body from
    // edge to edge. The lock is cut out in the same way.
    return Cut(Union({body, lid}), Union({Sdf::RoundedBox(p, {0.0f, 0.12f}, {0.6f, 0.025f}, 0.0f), lock}));
}

float Pickaxe(Vector2 p)
{
    // Everything below 0.18 is cut off a ring centred at -0.2, which leaves a shallow arc for the
    // head.
    const float head = std::max(Sdf::Ring(p, {0.0f, -0.2f}, 0.6f, 0.09f), 0.18f - p.y);
    return Union({head, Sdf::Segment(p, {0.0f, 0.42f}, {0.0f, -0.62f}, 0.075f)});
}

float Fist(Vector2 p)
{
    const float hand = Sdf::RoundedBox(p, {0.04f, 0.04f}, {0.4f, 0.34f}, 0.16f);
    // Three slits spaced 0.2 apart split the hand, which spans -0.36 to 0.44, into four fingers of
    // equal width.
    const float gaps = Union({Sdf::Segment(p, {-0.16f, 0.38f}, {-0.16f, 0.1f}, 0.025f), Sdf::Segment(p, {0.04f, 0.38f}, {0.04f, 0.1f}, 0.025f),
                              Sdf::Segment(p, {0.24f, 0.38f}, {0.24f, 0.1f}, 0.025f)});
    return Union({Cut(hand, gaps), Sdf::Segment(p, {-0.36f, 0.0f}, {-0.5f, -0.28f}, 0.12f), Sdf::RoundedBox(p, {0.04f, -0.46f}, {0.28f, 0.14f}, 0.06f)});
}

float Ripple(Vector2 p)
{
    // The outer ring is kept only above -0.2, so it stays open at the bottom.
    return Union({Sdf::Circle(p, {}, 0.12f), Sdf::Ring(p, {}, 0.3f, 0.05f), std::max(Sdf::Ring(p, {}, 0.52f, 0.05f), -p.y - 0.2f)});
}

float Hourglass(Vector2 p)
{
    static const std::array<Vector2, 3> top{{{0.0f, 0.02f}, {0.34f, 0.42f}, {-0.34f, 0.42f}}};
    static const std::array<Vector2, 3> bottom{{{-0.34f, -0.42f}, {0.34f, -0.42f}, {0.0f, -0.02f}}};
    return Union({Sdf::ConvexPolygon(p, top), Sdf::ConvexPolygon(p, bottom), Sdf::RoundedBox(p, {0.0f, 0.52f}, {0.44f, 0.07f}, 0.04f),
                  Sdf::RoundedBox(p, {0.0f, -0.52f}, {0.44f, 0.07f}, 0.04f)});
}

float Flask(Vector2 p)
{
    // The liquid's radius, 0.33, is the glass's 0.4 less its wall of 0.07, so it meets the wall
    // exactly. Its flat surface lies at -0.22.
    return Union({Rim(Sdf::Circle(p, {0.0f, -0.2f}, 0.4f), 0.07f), std::max(Sdf::Circle(p, {0.0f, -0.2f}, 0.33f), p.y + 0.22f),
                  Sdf::RoundedBox(p, {0.0f, 0.34f}, {0.12f, 0.22f}, 0.02f), Sdf::RoundedBox(p, {0.0f, 0.56f}, {0.2f, 0.05f}, 0.03f)});
}

float Droplet(Vector2 p)
{
    // At the triangle's base the circle is about 0.33 wide to each side, the same as the triangle,
    // so the sides run into the round part without a step.
    static const std::array<Vector2, 3> tip{{{0.0f, 0.62f}, {-0.33f, -0.06f}, {0.33f, -0.06f}}};
    const float drop = Union({Sdf::RoundedPolygon(p, tip, 0.03f), Sdf::Circle(p, {0.0f, -0.2f}, 0.36f)});
    return Cut(drop, Sdf::Segment(p, {-0.16f, -0.1f}, {-0.1f, -0.34f}, 0.05f));
}

float Comet(Vector2 p)
{
    // The tail starts in the head's centre, so the two always join. The two thin streaks mirror
    // each other across the diagonal.
    return Union({Sdf::Circle(p, {0.26f, 0.26f}, 0.26f), Sdf::UnevenCapsule(p, {0.26f, 0.26f}, {-0.6f, -0.6f}, 0.2f, 0.02f),
                  Sdf::UnevenCapsule(p, {0.1f, 0.36f}, {-0.46f, -0.1f}, 0.06f, 0.01f), Sdf::UnevenCapsule(p, {0.36f, 0.1f}, {-0.1f, -0.46f}, 0.06f, 0.01f)});
}

// Two arms winding in towards a dark core.
float Vortex(Vector2 p)
{
    const float r = std::hypot(p.x, p.y);
    // The angle as a share of a full turn, from -0.5 to 0.5.
    const float turn = std::atan2(p.y, p.x) / (2.0f * std::numbers::pi_v<float>);
    const float pitch = 0.34f;
    // The phase grows by one for every 0.34 outwards and by two for a full turn, which makes two
    // spiral arms. The factor must stay a whole number: the angle's jump at the left then changes
    // the phase by whole steps, which the next line removes, so no seam shows.
    float phase = r / pitch + turn * 2.0f;
    // Rounding down, unlike a cast to int, also brings negative phases into the range from 0 to 1.
    phase -= std::floor(phase);
    // Negative for phases from 0.28 to 0.72, so an arm fills 44% of the pitch. The factor turns
    // phase back into units only roughly; the edge lies where the sign changes, which the factor
    // does not move.
    const float arms = (std::fabs(phase - 0.5f) - 0.22f) * pitch * 0.5f;
    // The arms would go on without end, so they are cut off at a radius of 0.62.
    return Union({std::max(arms, r - 0.62f), Sdf::Ring(p, {}, 0.14f, 0.05f)});
}

float Orb(Vector2 p)
{
    const float orb = Cut(Sdf::Circle(p, {}, 0.36f), Sdf::RoundedBox(p, {}, {0.05f, 0.18f}, 0.04f));
    return Union({orb, Sdf::Ring(p, {}, 0.52f, 0.04f), Sdf::Star(p, {0.44f, 0.44f}, 0.16f, 4, 3.4f)});
}

float Bolt(Vector2 p)
{
    // The bolt is not convex as a whole, so it is made of two convex pieces that overlap between
    // -0.04 and 0.12.
    static const std::array<Vector2, 4> upper{{{0.1f, 0.66f}, {-0.36f, -0.04f}, {0.02f, -0.04f}, {0.34f, 0.66f}}};
    static const std::array<Vector2, 3> lower{{{-0.12f, -0.66f}, {0.38f, 0.12f}, {-0.06f, 0.12f}}};
    return Union({Sdf::ConvexPolygon(p, upper), Sdf::ConvexPolygon(p, lower)});
}

// A stack of coins with a bold arrow rising beside it.
float CoinRush(Vector2 p)
{
    static const std::array<Vector2, 3> head{{{0.38f, 0.66f}, {0.1f, 0.26f}, {0.66f, 0.26f}}};
    float stack = 1e9f;
    for (int i = 0; i < 3; ++i)
        stack = std::min(stack, Rim(Sdf::RoundedBox(p, {-0.24f, -0.46f + 0.24f * static_cast<float>(i)}, {0.34f, 0.09f}, 0.09f), 0.05f));
    // The shaft starts at 0.3, inside the head whose base is at 0.26, so no gap opens between
    // them.
    return Union({stack, Sdf::RoundedPolygon(p, head, 0.03f), Sdf::Segment(p, {0.38f, 0.3f}, {0.38f, -0.5f}, 0.08f)});
}

float Eye(Vector2 p)
{
    // The overlap of two circles shifted up and down gives the pointed lens: 0.7 - 0.42 = 0.28
    // high to each side and 0.56 wide.
    const float lens = std::max(Sdf::Circle(p, {0.0f, -0.42f}, 0.7f), Sdf::Circle(p, {0.0f, 0.42f}, 0.7f));
    // The hole of 0.27 just fits into the lens's half height of 0.28, so the lids stay closed
    // above and below it. The pupil is put back afterwards, or the cut would remove it.
    return Union({Cut(lens, Sdf::Circle(p, {}, 0.27f)), Sdf::Circle(p, {}, 0.15f)});
}

// Built on the first call and kept for the whole run, so the pointers that Find returns into it
// stay valid. Names should be unique, since Find takes the first match.
const std::vector<Look>& CardLooks()
{
    static const std::vector<Look> looks = {
        {"edge", kRed, Blade},
        {"hammer", Rgb(120, 128, 150), Hammer},
        {"prism", kOrange, Prism},
        {"crosshair", kPurple, Crosshair},
        {"shatter", Rgb(200, 50, 120), Shatter},
        {"wing", kBlue, Wing},
        {"cluster", Rgb(90, 110, 230), Cluster},
        {"coins", kGoldDark, Coins},
        {"crown", kGold, Crown},
        {"chalice", Rgb(210, 150, 40), Chalice},
        {"lucky_block", kGreen, LuckyBlock},
        {"treasure", kBrown, Treasure},
        {"pickaxe", Rgb(70, 150, 170), Pickaxe},
        {"fist", Rgb(220, 80, 140), Fist},
        {"ripple", Rgb(40, 170, 150), Ripple},
        {"hourglass", Rgb(70, 60, 140), Hourglass},
        {"flask", Rgb(60, 90, 210), Flask},
        {"droplet", Rgb(40, 140, 220), Droplet},
        {"comet", Rgb(240, 100, 40), Comet},
        {"vortex", Rgb(110, 60, 190), Vortex},
        {"orb", Rgb(230, 170, 30), Orb},
        {"storm", Rgb(40, 160, 240), Bolt},
        {"coin_rush", Rgb(220, 150, 20), CoinRush},
    };
    return looks;
}

// Skills reuse the cards' signs but are looked up apart from them: "vortex" is in both tables, and
// "midas" uses the sign that the cards call "orb".
const std::vector<Look>& SkillLooks()
{
    static const std::vector<Look> looks = {
        {"overdrive", kBlue, Bolt},           {"keen_eye", kPurple, Eye},  {"meteor", Rgb(240, 100, 40), Comet},
        {"vortex", Rgb(110, 60, 190), Vortex}, {"midas", kGoldDark, Orb}, {"frenzy", Rgb(220, 150, 20), CoinRush},
    };
    return looks;
}

// Returns null for an unknown name; the callers then paint a plain ground without a sign.
const Look* Find(const std::vector<Look>& looks, std::string_view name)
{
    const auto found = std::find_if(looks.begin(), looks.end(), [name](const Look& l) { return l.name == name; });
    return found != looks.end() ? &*found : nullptr;
}

// The sign in white over its soft dark shadow, shrunk by `scale` about the centre.
void PaintSign(RgbaImage& img, const Frame& sq, const Sign& sign, float scale)
{
    // Dividing the point by the scale shrinks the shape: at 0.9 an edge at 0.5 moves to 0.45.
    // Multiplying the result brings the distance back to picture units, so the shadow keeps its
    // width at any scale. The scale must not be zero.
    auto scaled = [sign, scale](Vector2 p) { return sign({p.x / scale, p.y / scale}) * scale; };
    // Adding to y moves the shadow down by 0.05. With the growth of 0.07 it shows about 0.12 below
    // the sign but only 0.02 above it. It has to be laid before the white sign.
    img.Layer(sq.Shape([scaled](Vector2 p) { return scaled({p.x, p.y + 0.05f}) - c_Outline; }), Color{0.05f, 0.03f, 0.12f, 0.6f});
    img.Layer(sq.Shape(scaled), kWhite);
}

Sprite EnsureSquare(TextureRegistry& registry, const std::string& key, int size, const std::function<RgbaImage(int)>& paint)
{
    return registry.MakeSprite(EnsurePainted(registry, key, size, paint));
}

// The frames' colours, Uncommon to Legendary: green-grey, blue, purple, gold.
constexpr std::array<Color, 4> c_FrameColours = {Rgb(150, 176, 160), Rgb(70, 150, 240), Rgb(170, 90, 240), Rgb(255, 196, 58)};
constexpr float c_FrameHalf = 0.86f; // the frame's outer half size, leaving the crown room above it
} // namespace

const std::vector<std::string_view>& ProceduralArt::CardArtNames()
{
    static const std::vector<std::string_view> names = NamesOf(CardLooks());
    return names;
}

const std::vector<std::string_view>& ProceduralArt::SkillIconNames()
{
    static const std::vector<std::string_view> names = NamesOf(SkillLooks());
    return names;
}

RgbaImage ProceduralArt::CardPicture(std::string_view name, int size)
{
    RgbaImage img(size, size);
    const Frame sq(size, size);
    const Look* look = Find(CardLooks(), name);
    // An unknown name gets this neutral ground instead of an error.
    const Color ground = look != nullptr ? look->ground : Rgb(90, 96, 140);
    // Inside the rarity frame's outer edge, so that a frame laid over it covers its border.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {}, {c_FrameHalf, c_FrameHalf}, 0.12f); }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {}, {c_FrameHalf - 0.05f, c_FrameHalf - 0.05f}, 0.1f); }),
              sq.Paint([ground](Vector2 p) {
        // A light from above the emblem, fading into the dark of the card.
        const float light = Mathf::Clamp01(1.0f - std::hypot(p.x, p.y - 0.2f) / 1.3f);
        // The light is full at (0, 0.2) and gone 1.3 units away. The ground's lower corners, about
        // 1.295 from there, are therefore almost fully dark.
        return Mix(Mix(kOutline, ground, 0.35f), Mix(ground, kWhite, 0.15f), light);
    }));
    if (look != nullptr)
        PaintSign(img, sq, look->sign, 1.0f);
    return img;
}

RgbaImage ProceduralArt::SkillIcon(std::string_view name, int size)
{
    RgbaImage img(size, size);
    const Frame sq(size, size);
    const Look* look = Find(SkillLooks(), name);
    const Color face = look != nullptr ? look->ground : Rgb(90, 96, 140);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.96f); }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.9f); }), sq.Paint([face](Vector2 p) {
        // The rim goes from light at the top to dark at the bottom.
        return Mix(Mix(face, kWhite, 0.45f), Mix(face, kOutline, 0.2f), (0.9f - p.y) / 1.8f);
    }));
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.76f); }), sq.Paint([face](Vector2 p) {
        // The shading runs the other way from the rim's, dark at the top, so that the face looks
        // sunk into it.
        return Mix(Mix(face, kOutline, 0.35f), face, (0.76f - p.y) / 1.52f);
    }));
    // The sign is made smaller than on a card because the round face has less room towards its
    // corners.
    if (look != nullptr)
        PaintSign(img, sq, look->sign, 0.9f);
    return img;
}

RgbaImage ProceduralArt::RarityFrame(int rarity, int size)
{
    // Keeps the index into the colours valid: -1 becomes 0 and 7 becomes 3.
    rarity = std::clamp(rarity, 0, 3);
    RgbaImage img(size, size);
    const Frame sq(size, size);
    const Color colour = c_FrameColours[static_cast<std::size_t>(rarity)];
    // Shared by the border and the crown, so both are lit by one gradient running down the whole
    // picture.
    const RgbaImage::Paint metal = sq.Paint([colour](Vector2 p) { return Mix(Mix(colour, kWhite, 0.35f), Mix(colour, kOutline, 0.25f), (1.0f - p.y) / 2.0f); });
    const float h = c_FrameHalf;
    auto outer = [h](Vector2 p) { return Sdf::RoundedBox(p, {}, {h, h}, 0.12f); };
    // Each case assigns a lambda of a different type, so a std::function is needed to hold them.
    // Every path sets it, as the default covers both 2 and 3.
    std::function<float(Vector2)> border;
    switch (rarity) {
    case 0: // a plain border
        border = [outer](Vector2 p) { return Rim(outer(p), 0.07f); };
        break;
    case 1: // a square notch cut into every corner, dark inside
        border = [h](Vector2 p) {
            // Taking absolute values folds the picture onto its upper right quarter, so one box
            // there stands for all four corners.
            const Vector2 corner{std::fabs(p.x), std::fabs(p.y)};
            // The box is centred on the frame's corner, so only its inner quarter cuts: the notch
            // goes from 0.7 to 0.86 on both axes. The rim is taken after the cut and so follows
            // the notch.
            const float notched = Cut(Sdf::RoundedBox(p, {}, {h, h}, 0.02f), Sdf::RoundedBox(corner, {h, h}, {0.16f, 0.16f}, 0.0f));
            return Rim(notched, 0.08f);
        };
        // Fills the notches with dark before the border is laid. The fill is clipped to the frame
        // grown by 0.025, the same amount as the border's outline.
        img.Layer(sq.Shape([h](Vector2 p) {
            const Vector2 corner{std::fabs(p.x), std::fabs(p.y)};
            return std::max(Sdf::RoundedBox(corner, {h, h}, {0.16f, 0.16f}, 0.0f), Sdf::RoundedBox(p, {}, {h + 0.025f, h + 0.025f}, 0.02f));
        }),
                  kOutline);
        break;
    default: // a double border; the Legendary one is also crowned and studded
        // Adding 0.11 shrinks the shape, so the inner line lies 0.11 to 0.145 inside the edge and
        // the outer one 0 to 0.06. The gap of 0.05 is closed by the dark outline, which grows
        // 0.025 from either side.
        border = [outer](Vector2 p) { return Union({Rim(outer(p), 0.06f), Rim(outer(p) + 0.11f, 0.035f)}); };
        break;
    }
    img.Layer(sq.Shape([border](Vector2 p) { return border(p) - 0.025f; }), kOutline);
    img.Layer(sq.Shape(border), metal);
    // Drawn after the border, so that the crown and studs lie on top of it.
    if (rarity == 3) {
        // The triangles start at 0.78, inside the band that spans 0.72 to 0.88, so the band hides
        // their bases. The band also overlaps the frame's top edge at 0.86.
        static const std::array<Vector2, 3> left{{{-0.42f, 0.78f}, {-0.12f, 0.78f}, {-0.4f, 0.975f}}};
        static const std::array<Vector2, 3> middle{{{-0.16f, 0.78f}, {0.16f, 0.78f}, {0.0f, 0.98f}}};
        static const std::array<Vector2, 3> right{{{0.12f, 0.78f}, {0.42f, 0.78f}, {0.4f, 0.975f}}};
        auto crown = [](Vector2 p) {
            return Union({Sdf::RoundedBox(p, {0.0f, 0.8f}, {0.42f, 0.08f}, 0.02f), Sdf::ConvexPolygon(p, left), Sdf::ConvexPolygon(p, middle),
                          Sdf::ConvexPolygon(p, right)});
        };
        auto studs = [h](Vector2 p) {
            // The same folding as for the notches: one circle gives a stud on all four corners.
            const Vector2 corner{std::fabs(p.x), std::fabs(p.y)};
            return Sdf::Circle(corner, {h - 0.06f, h - 0.06f}, 0.085f);
        };
        // Crown and studs get their outline in one layer before either is filled, so no outline
        // covers a finished part.
        img.Layer(sq.Shape([crown, studs](Vector2 p) { return Union({crown(p), studs(p)}) - 0.035f; }), kOutline);
        img.Layer(sq.Shape(crown), metal);
        // Using the absolute height shades the lower studs as a mirror image of the upper ones,
        // lighter on the side towards the picture's edge.
        img.Layer(sq.Shape(studs), sq.Paint([](Vector2 p) { return Mix(kGemLight, kGemDark, (1.0f - std::fabs(p.y)) * 4.0f); }));
    }
    return img;
}

Sprite ProceduralArt::EnsureCardPicture(TextureRegistry& registry, std::string_view name)
{
    return EnsureSquare(registry, "art/card_" + std::string(name), 128, [name](int size) { return CardPicture(name, size); });
}

Sprite ProceduralArt::EnsureRarityFrame(TextureRegistry& registry, int rarity)
{
    // Clamped before the key is made, so that 9 and 3 share "art/rarity_3" instead of painting the
    // same frame twice.
    rarity = std::clamp(rarity, 0, 3);
    return EnsureSquare(registry, "art/rarity_" + std::to_string(rarity), 128, [rarity](int size) { return RarityFrame(rarity, size); });
}

Sprite ProceduralArt::EnsureSkillIcon(TextureRegistry& registry, std::string_view name)
{
    // The prefix keeps a skill apart from a card of the same name, such as "vortex".
    return EnsureSquare(registry, "art/skill_" + std::string(name), 128, [name](int size) { return SkillIcon(name, size); });
}

} // namespace Engine

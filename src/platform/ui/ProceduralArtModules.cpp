// ProceduralArt: the pictures of the upgrade modules. Each is a rounded chip in the colour of
// its kind of bonus with a bold white sign on it, outlined like the screen icons, so a
// column of module slots reads at a glance: red for damage, blue for speed, gold for coins.
#include "ProceduralArt.h"

#include "ArtKit.h"
#include "Sdf.h"
#include "TextureRegistry.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace Engine {

using namespace ArtKit;

namespace {
// Draws a module's picture by looking its name up in one table, which pairs the name with a chip
// colour and a distance function for the sign. The table is built on first use and then shared by
// the list of names and the painter, so a new entry in it is enough to add a picture. The painter
// lays down rim, chip, sign shadow and white sign in that order, and the Ensure method binds a
// name to it for the texture registry. This width applies to the shadow around the sign; the
// chip's rim comes from its box sizes.
constexpr float c_Outline = 0.07f;
using Sign = std::function<float(Vector2)>;

struct Look {
    // Only a view, and ModuleIconNames keeps such views for the whole run, so it must point at
    // text that lasts as long, such as a string literal.
    std::string_view name;
    Color chip;
    // Negative inside the sign. It must not be empty, since calling an empty std::function throws.
    Sign sign;
};

float Dots(Vector2 p, std::initializer_list<Vector2> centres, float r)
{
    // Starts far outside any shape, so an empty list draws nothing, and the nearest disc then
    // wins.
    float d = 1e9f;
    for (Vector2 c : centres)
        d = std::min(d, Sdf::Circle(p, c, r));
    return d;
}

const std::vector<Look>& Looks()
{
    // These corner arrays are static so that the lambdas below can use them without a capture and
    // still find them after this function returns. Their corners run counterclockwise.
    static const std::array<Vector2, 3> chevronA{{{-0.5f, -0.4f}, {-0.1f, 0.0f}, {-0.5f, 0.4f}}};
    // The first chevron moved right by 0.5.
    static const std::array<Vector2, 3> chevronB{{{0.0f, -0.4f}, {0.4f, 0.0f}, {0.0f, 0.4f}}};
    static const std::array<Vector2, 4> flame{{{0.0f, 0.56f}, {-0.3f, -0.1f}, {0.0f, -0.5f}, {0.3f, -0.1f}}};
    static const std::array<Vector2, 6> hexagon{
        {{0.44f, 0.0f}, {0.22f, 0.38f}, {-0.22f, 0.38f}, {-0.44f, 0.0f}, {-0.22f, -0.38f}, {0.22f, -0.38f}}};
    static const std::array<Vector2, 3> drop{{{0.0f, 0.56f}, {-0.3f, -0.06f}, {0.3f, -0.06f}}};
    static const std::array<Vector2, 4> bar{{{-0.46f, -0.3f}, {0.46f, -0.3f}, {0.3f, 0.2f}, {-0.3f, 0.2f}}};
    static const std::vector<Look> looks = {
        {"damage", kRed, [](Vector2 p) { return Sdf::Star(p, {}, 0.56f, 8, 3.0f); }},
        {"physical", Rgb(120, 128, 150), [](Vector2 p) { return Sdf::RoundedPolygon(p, hexagon, 0.04f); }},
        {"elemental", kOrange,
         [](Vector2 p) { return std::min(Sdf::RoundedPolygon(p, flame, 0.06f), Sdf::Circle(p, {0.0f, -0.2f}, 0.3f)); }},
        {"speed", kBlue,
         [](Vector2 p) { return std::min(Sdf::RoundedPolygon(p, chevronA, 0.06f), Sdf::RoundedPolygon(p, chevronB, 0.06f)); }},
        {"critical", kPurple, [](Vector2 p) { return Sdf::Star(p, {}, 0.56f, 4, 3.2f); }},
        {"coins", kGoldDark,
         [](Vector2 p) { return std::max(Sdf::Circle(p, {}, 0.46f), -Sdf::Circle(p, {}, 0.28f)) ; }},
        {"coin_block", kGreen,
         [](Vector2 p) {
             // The disc is cut out, so the chip's colour shows through the middle.
             return std::max(Sdf::RoundedBox(p, {}, {0.5f, 0.36f}, 0.08f), -Sdf::Circle(p, {}, 0.22f));
         }},
        {"plain_block", Rgb(70, 150, 170),
         [](Vector2 p) {
             // The gaps between the three bricks are 0.1 wide, for example from -0.05 to 0.05 in
             // the upper row. The shadow grows 0.07 from either side and so fills them with a dark
             // joint.
             return std::min(Sdf::RoundedBox(p, {-0.25f, 0.2f}, {0.2f, 0.16f}, 0.05f),
                             std::min(Sdf::RoundedBox(p, {0.25f, 0.2f}, {0.2f, 0.16f}, 0.05f),
                                      Sdf::RoundedBox(p, {0.0f, -0.22f}, {0.45f, 0.16f}, 0.05f)));
         }},
        {"tap", Rgb(220, 80, 140),
         [](Vector2 p) { return std::min(Sdf::Circle(p, {}, 0.2f), Sdf::Ring(p, {}, 0.44f, 0.08f)); }},
        {"reach", Rgb(40, 170, 150),
         [](Vector2 p) {
             return std::min({Sdf::Circle(p, {}, 0.12f), Sdf::Ring(p, {}, 0.3f, 0.06f), Sdf::Ring(p, {}, 0.52f, 0.06f)});
         }},
        {"balls", Rgb(90, 110, 230), [](Vector2 p) { return Dots(p, {{-0.26f, -0.2f}, {0.26f, -0.2f}, {0.0f, 0.26f}}, 0.22f); }},
        {"mana", Rgb(60, 90, 210),
         [](Vector2 p) { return std::min(Sdf::RoundedPolygon(p, drop, 0.04f), Sdf::Circle(p, {0.0f, -0.16f}, 0.3f)); }},
        {"idle", Rgb(70, 60, 140),
         [](Vector2 p) { return std::max(Sdf::Circle(p, {}, 0.46f), -Sdf::Circle(p, {0.24f, 0.16f}, 0.38f)); }},
        {"gold", kGold, [](Vector2 p) { return Sdf::RoundedPolygon(p, bar, 0.05f); }},
    };
    return looks;
}
} // namespace

const std::vector<std::string_view>& ProceduralArt::ModuleIconNames()
{
    // Built once from the same table the painter searches, so the names cannot drift from the
    // pictures.
    static const std::vector<std::string_view> names = NamesOf(Looks());
    return names;
}

RgbaImage ProceduralArt::ModuleIcon(std::string_view name, int size)
{
    RgbaImage img(size, size);
    const Frame sq(size, size);
    const auto& looks = Looks();
    // The match is exact and case-sensitive; with a duplicate name the first entry would win.
    const auto found = std::find_if(looks.begin(), looks.end(), [name](const Look& l) { return l.name == name; });
    // An unknown name is no error: it gives a plain grey-blue chip without a sign.
    const Color chip = found != looks.end() ? found->chip : Rgb(90, 96, 140);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {}, {0.9f, 0.9f}, 0.3f); }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::RoundedBox(p, {}, {0.82f, 0.82f}, 0.24f); }), sq.Paint([chip](Vector2 p) {
        return Mix(Mix(chip, kWhite, 0.3f), Mix(chip, kOutline, 0.35f), (0.8f - p.y) / 1.6f);
    }));
    // Looks up the sign only after a hit, since end() must not be dereferenced.
    if (found != looks.end()) {
        const Sign sign = found->sign;
        // Subtracting c_Outline widens the sign by 0.07 on its edges, inner holes included: the
        // 0.22 hole of coin_block shrinks to 0.15 here. The white sign must follow, or this dark
        // layer would cover it.
        img.Layer(sq.Shape([sign](Vector2 p) { return sign(p) - c_Outline; }), Color{0.1f, 0.08f, 0.2f, 0.55f});
        img.Layer(sq.Shape(sign), kWhite);
    }
    return img;
}

Sprite ProceduralArt::EnsureModuleIcon(TextureRegistry& registry, std::string_view name)
{
    // The painter receives only a size, so the lambda carries the name. It holds a view, so the
    // caller's text must stay alive for as long as the painter can run; the key has its own copy.
    return registry.MakeSprite(
        ArtKit::EnsurePainted(registry, "art/module_" + std::string(name), 128, [name](int size) { return ModuleIcon(name, size); }));
}

} // namespace Engine

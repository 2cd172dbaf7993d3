// ProceduralArt: the pictures of the perks. Each is a round medal: a gold rim around a face
// in the colour of its kind of bonus, with a bold white sign on it. Round with a rim, so a
// perk never reads as one of the square module chips beside it, and the sign tells the
// kinds apart without their colour.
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
constexpr float c_SignShadow = 0.07f;
using Sign = std::function<float(Vector2)>;

struct Look {
    std::string_view name;
    Color face;
    Sign sign;
};

const std::vector<Look>& Looks()
{
    static const std::array<Vector2, 3> chevronA{{{-0.42f, -0.34f}, {-0.08f, 0.0f}, {-0.42f, 0.34f}}};
    static const std::array<Vector2, 3> chevronB{{{0.0f, -0.34f}, {0.34f, 0.0f}, {0.0f, 0.34f}}};
    static const std::array<Vector2, 4> bar{{{-0.4f, -0.24f}, {0.4f, -0.24f}, {0.26f, 0.18f}, {-0.26f, 0.18f}}};
    static const std::vector<Look> looks = {
        {"speed", kBlue,
         [](Vector2 p) { return std::min(Sdf::RoundedPolygon(p, chevronA, 0.05f), Sdf::RoundedPolygon(p, chevronB, 0.05f)); }},
        {"damage", kRed, [](Vector2 p) { return Sdf::Star(p, {}, 0.44f, 6, 2.6f); }},
        {"coins", kGoldDark,
         [](Vector2 p) {
             // Two coins, one behind the other.
             return std::min(Sdf::Ring(p, {-0.12f, 0.1f}, 0.24f, 0.07f), Sdf::Circle(p, {0.12f, -0.1f}, 0.26f));
         }},
        {"coin_block", kGreen,
         [](Vector2 p) { return std::max(Sdf::RoundedBox(p, {}, {0.4f, 0.28f}, 0.07f), -Sdf::Circle(p, {}, 0.16f)); }},
        {"gold", Rgb(150, 110, 40),
         [](Vector2 p) {
             return std::min(Sdf::RoundedPolygon(p, bar, 0.04f), Sdf::Star(p, {0.22f, 0.3f}, 0.14f, 4, 3.0f));
         }},
        {"level_bonus", Rgb(40, 160, 150),
         [](Vector2 p) {
             // A flag on its pole: the level reached.
             static const std::array<Vector2, 3> flag{{{-0.2f, 0.0f}, {0.4f, 0.2f}, {-0.2f, 0.4f}}};
             return std::min(Sdf::Segment(p, {-0.24f, -0.42f}, {-0.24f, 0.42f}, 0.06f), Sdf::RoundedPolygon(p, flag, 0.04f));
         }},
        {"balls", Rgb(90, 110, 230),
         [](Vector2 p) {
             return std::min({Sdf::Circle(p, {-0.2f, -0.16f}, 0.17f), Sdf::Circle(p, {0.2f, -0.16f}, 0.17f),
                              Sdf::Circle(p, {0.0f, 0.2f}, 0.17f)});
         }},
        {"critical", kPurple,
         [](Vector2 p) { return std::min(Sdf::Star(p, {}, 0.3f, 4, 3.2f), Sdf::Ring(p, {}, 0.4f, 0.05f)); }},
    };
    return looks;
}
} // namespace

const std::vector<std::string_view>& ProceduralArt::PerkIconNames()
{
    static const std::vector<std::string_view> names = NamesOf(Looks());
    return names;
}

RgbaImage ProceduralArt::PerkIcon(std::string_view name, int size)
{
    RgbaImage img(size, size);
    const Frame sq(size, size);
    const auto& looks = Looks();
    const auto found = std::find_if(looks.begin(), looks.end(), [name](const Look& l) { return l.name == name; });
    const Color face = found != looks.end() ? found->face : Rgb(90, 96, 140);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.92f); }), kOutline);
    // The rim: gold, lit from above.
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.85f); }), sq.Paint([](Vector2 p) {
        return Mix(kGoldLight, kGoldDark, (0.85f - p.y) / 1.7f);
    }));
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.7f); }), kOutline);
    img.Layer(sq.Shape([](Vector2 p) { return Sdf::Circle(p, {}, 0.65f); }), sq.Paint([face](Vector2 p) {
        return Mix(Mix(face, kWhite, 0.3f), Mix(face, kOutline, 0.35f), (0.65f - p.y) / 1.3f);
    }));
    if (found != looks.end()) {
        const Sign sign = found->sign;
        img.Layer(sq.Shape([sign](Vector2 p) { return sign(p) - c_SignShadow; }), Color{0.1f, 0.08f, 0.2f, 0.55f});
        img.Layer(sq.Shape(sign), kWhite);
    }
    return img;
}

Sprite ProceduralArt::EnsurePerkIcon(TextureRegistry& registry, std::string_view name)
{
    return registry.MakeSprite(
        ArtKit::EnsurePainted(registry, "art/perk_" + std::string(name), 128, [name](int size) { return PerkIcon(name, size); }));
}

} // namespace Engine

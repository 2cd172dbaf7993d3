#pragma once
// What the painters of the generated art share: colour mixing, the palette of the icons,
// and the frame of a picture of any aspect, in which shapes are written in units (y from -1
// at the bottom row to 1 at the top, x in the same unit, 0 at the centre) and whose
// distances go back to pixels. Internal to the art painters; not an interface of the engine.
#include "RgbaImage.h"
#include "Sprite.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class TextureRegistry;
}

namespace Engine::ArtKit {

// The texture registered under `key`: registered the first time it is asked for (and again
// when the key holds an outside picture or one of another size), `size` pixels high and
// `width` wide (0: square), and painted by `paint` at `size` when its pixels are first read
// (see TextureRegistry::AddPainted).
TextureId EnsurePainted(TextureRegistry& registry, const std::string& key, int size,
                        const std::function<RgbaImage(int)>& paint, int width = 0);

// The names of a painter's table of looks (anything with a `name`), in the table's order: the
// names a content file may ask for.
template <typename Looks>
std::vector<std::string_view> NamesOf(const Looks& looks)
{
    std::vector<std::string_view> names;
    for (const auto& look : looks)
        names.push_back(look.name);
    return names;
}

inline Color Mix(Color a, Color b, float t)
{
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

constexpr Color Rgb(int r, int g, int b, float a = 1.0f)
{
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

// The palette of the icons.
constexpr Color kOutline = Rgb(28, 24, 48);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kGoldDark = Rgb(196, 120, 24);
constexpr Color kGold = Rgb(255, 196, 58);
constexpr Color kGoldLight = Rgb(255, 232, 140);
constexpr Color kGemDark = Rgb(24, 110, 200);
constexpr Color kGem = Rgb(64, 190, 255);
constexpr Color kGemLight = Rgb(180, 240, 255);
constexpr Color kRed = Rgb(236, 60, 52);
constexpr Color kOrange = Rgb(255, 140, 30);
constexpr Color kBlue = Rgb(52, 132, 240);
constexpr Color kGreen = Rgb(56, 196, 92);
constexpr Color kPurple = Rgb(150, 90, 230);
constexpr Color kBrown = Rgb(156, 96, 52);
constexpr Color kBrownDark = Rgb(110, 62, 32);

// A picture `width` x `height` pixels; one unit is half its height.
struct Frame {
    Frame(int width, int height)
        : halfWidth(static_cast<float>(width) * 0.5f), half(static_cast<float>(height) * 0.5f)
    {
    }
    // Half the picture's width, in units.
    float HalfWidthUnits() const { return halfWidth / half; }
    Vector2 Unit(Vector2 pixel) const { return {(pixel.x - halfWidth) / half, (half - pixel.y) / half}; }
    template <class F>
    RgbaImage::Distance Shape(F f) const
    {
        return [this, f](Vector2 pixel) { return f(Unit(pixel)) * half; };
    }
    template <class F>
    RgbaImage::Paint Paint(F f) const
    {
        return [this, f](Vector2 pixel) { return f(Unit(pixel)); };
    }
    float halfWidth;
    float half;
};

} // namespace Engine::ArtKit

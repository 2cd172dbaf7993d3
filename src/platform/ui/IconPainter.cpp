#include "IconPainter.h"

#include "../Vector.h"
#include "ProceduralArt.h"
#include "RgbaImage.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The play field's background and its wall colour, and the first palette of the blocks.
constexpr Color c_Field = Hex(0x12142A);
constexpr Color c_Wall = Hex(0x4A5180);
constexpr Color c_Blocks[] = {Hex(0xFF6B6B), Hex(0xFA5C80), Hex(0xFF8C54), Hex(0xFFBD4D), Hex(0xFF6B6B)};

// A straight-alpha picture being assembled from tinted pictures, each composited over it.
class Picture {
public:
    explicit Picture(int size) : m_Size(size), m_Pixels(static_cast<std::size_t>(size * size), Color::Clear()) {}

    // `picture`, multiplied by `tint`, with its top left corner at (x, y).
    void Put(const RgbaImage& picture, int x, int y, Color tint)
    {
        for (int py = 0; py < picture.height(); ++py)
            for (int px = 0; px < picture.width(); ++px) {
                const int cx = x + px, cy = y + py;
                if (cx < 0 || cy < 0 || cx >= m_Size || cy >= m_Size)
                    continue;
                const Color c = picture.At(px, py);
                Over(m_Pixels[static_cast<std::size_t>(cy * m_Size + cx)],
                     {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
            }
    }
    // A square picture of `size` pixels painted by `paint`, centred on (cx, cy).
    template <class P>
    void Centred(P paint, int size, float cx, float cy, Color tint)
    {
        Put(paint(size), static_cast<int>(std::lround(cx - static_cast<float>(size) * 0.5f)),
            static_cast<int>(std::lround(cy - static_cast<float>(size) * 0.5f)), tint);
    }

    std::vector<std::uint8_t> Rgba8() const
    {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(m_Pixels.size() * 4);
        for (const Color& c : m_Pixels)
            for (float channel : {c.r, c.g, c.b, c.a})
                bytes.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)));
        return bytes;
    }

private:
    static void Over(Color& under, Color over)
    {
        const float alpha = over.a + under.a * (1.0f - over.a);
        if (alpha <= 0.0f) {
            under = Color::Clear();
            return;
        }
        const auto mix = [&](float o, float u) { return (o * over.a + u * under.a * (1.0f - over.a)) / alpha; };
        under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), alpha};
    }

    int m_Size;
    std::vector<Color> m_Pixels;
};

} // namespace

std::vector<std::uint8_t> IconPainter::Paint(int size)
{
    const float s = static_cast<float>(size);
    const auto px = [s](float share) { return std::max(1, static_cast<int>(std::lround(share * s))); };
    Picture canvas(size);

    // The field: a rounded panel with a rim in the wall's colour.
    canvas.Centred([](int n) { return ProceduralArt::Panel(n); }, size, s * 0.5f, s * 0.5f, c_Wall);
    canvas.Centred([](int n) { return ProceduralArt::Panel(n); }, px(0.9f), s * 0.5f, s * 0.5f, c_Field);

    // Two rows of three blocks; the middle one of the lower row is broken.
    const int block = px(0.22f);
    const float step = s * 0.255f;
    int colour = 0;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1)
                continue;
            canvas.Centred([](int n) { return ProceduralArt::Block(n); }, block,
                           s * 0.5f + step * static_cast<float>(column - 1), s * 0.23f + step * static_cast<float>(row),
                           c_Blocks[colour++]);
        }

    // The ball where the broken block stood, with its glow and a fading trail behind it.
    const float ballX = s * 0.5f, ballY = s * 0.52f;
    canvas.Centred([](int n) { return ProceduralArt::Glow(n); }, px(0.56f), ballX, ballY, Hex(0xFFE08A, 0.8f));
    for (int dot = 3; dot >= 1; --dot) {
        const float back = static_cast<float>(dot);
        canvas.Centred([](int n) { return ProceduralArt::Ball(n); }, px(0.16f - 0.025f * back),
                       ballX - s * 0.075f * back, ballY + s * 0.1f * back, Hex(0xFFF4D0, 0.55f - 0.13f * back));
    }
    canvas.Centred([](int n) { return ProceduralArt::Ball(n); }, px(0.19f), ballX, ballY, Hex(0xFFF4D0));

    // A coin paid by the broken block.
    canvas.Centred([](int n) { return ProceduralArt::Coin(n); }, px(0.2f), s * 0.74f, s * 0.76f, Color::White());
    return canvas.Rgba8();
}

} // namespace Engine

/*
 * Paints by visiting every pixel for each layer, turning distance into coverage and blending the
 * colour into a premultiplied float buffer, so later calls lie over earlier ones. At divides the
 * alpha back out, and ToRgba8 reads through At, so both give straight alpha.
 */
#include "RgbaImage.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Sizes below 1 become 1, so the buffer is never empty.
RgbaImage::RgbaImage(int width, int height)
    : m_Width(std::max(1, width)), m_Height(std::max(1, height)),
      m_Premultiplied(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), Color::Clear())
{
}

void RgbaImage::Layer(const Distance& distance, const Paint& paint)
{
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Falls from 1 at half a pixel inside to 0 at half a pixel outside: a distance of 0.25
            // gives 0.25.
            const float coverage = Mathf::Clamp01(0.5f - distance(p));
            if (coverage <= 0.0f)
                continue;
            const Color c = paint(p);
            const float a = Mathf::Clamp01(c.a) * coverage;
            Color& dst = m_Premultiplied[static_cast<std::size_t>(y) * m_Width + x];
            // Opaque white at half coverage over clear stores 0.5 in all four channels; At then
            // returns 1, 1, 1, 0.5.
            dst.r = c.r * a + dst.r * (1.0f - a);
            dst.g = c.g * a + dst.g * (1.0f - a);
            dst.b = c.b * a + dst.b * (1.0f - a);
            dst.a = a + dst.a * (1.0f - a);
        }
}

void RgbaImage::Layer(const Distance& distance, Color color)
{
    Layer(distance, [color](Vector2) { return color; });
}

Color RgbaImage::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return Color::Clear();
    const Color& p = m_Premultiplied[static_cast<std::size_t>(y) * m_Width + x];
    if (p.a <= 0.0f)
        return Color::Clear();
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<std::uint8_t> RgbaImage::ToRgba8() const
{
    std::vector<std::uint8_t> out;
    out.reserve(m_Premultiplied.size() * 4);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            const Color c = At(x, y);
            out.push_back(byte(c.r));
            out.push_back(byte(c.g));
            out.push_back(byte(c.b));
            out.push_back(byte(c.a));
        }
    return out;
}

} // namespace Engine

#pragma once
// A picture being painted, pixel by pixel: layers of shapes given by their signed distance
// (negative inside, in pixels) and a colour per point, each composited over what is there
// with one pixel of anti-aliasing at its edge. Turned into the RGBA8 bytes a texture takes.
// Used by ProceduralArt at start.
#include "../Vector.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {

class RgbaImage {
public:
    using Distance = std::function<float(Vector2 pixel)>;
    using Paint = std::function<Color(Vector2 pixel)>;

    RgbaImage(int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }

    // Composites a shape over the picture; `pixel` is the pixel's centre, y down.
    void Layer(const Distance& distance, const Paint& paint);
    void Layer(const Distance& distance, Color color);
    // A pixel as straight-alpha colour.
    Color At(int x, int y) const;
    // Straight alpha, rows from the top, R G B A.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    int m_Width;
    int m_Height;
    std::vector<Color> m_Premultiplied;
};

} // namespace Engine

#pragma once
// A picture to draw: a region of a registered texture. `texture` 0 means no picture: the
// widget draws a solid quad in its colour. UVs are fractions of the texture with v = 0 at
// its top row. `border` (left, bottom, right, top, in texture pixels) marks the corners that
// a sliced image keeps unstretched (rounded panels and buttons).
#include <cstdint>

namespace Engine {

using TextureId = std::uint32_t;

struct Sprite {
    TextureId texture = 0;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    float width = 0.0f;  // pixel size of the region (aspect and slicing)
    float height = 0.0f;
    float borderLeft = 0.0f, borderBottom = 0.0f, borderRight = 0.0f, borderTop = 0.0f;

    bool HasPicture() const { return texture != 0; }
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
    float Aspect() const { return height > 0.0f ? width / height : 1.0f; }
    bool operator==(const Sprite&) const = default;
};

} // namespace Engine

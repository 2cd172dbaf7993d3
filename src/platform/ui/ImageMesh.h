#pragma once
// The triangles of an image: the whole sprite, a sliced one (corners kept, edges and
// centre stretched), or a partly filled one (horizontal from the left, vertical from the
// bottom, radial clockwise from the top). Pure geometry, in the image's local space.
#include "Mesh.h"
#include "Rect.h"
#include "Sprite.h"

namespace Engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class ImageMesh {
public:
    static void Simple(Mesh& out, const Rect& rect, const Sprite& sprite);
    // `unitsPerPixel` turns the sprite's border pixels into local units; borders larger than
    // the rect shrink in proportion.
    static void Sliced(Mesh& out, const Rect& rect, const Sprite& sprite, float unitsPerPixel = 1.0f);
    static void Filled(Mesh& out, const Rect& rect, const Sprite& sprite, FillMethod method, float amount);
    // The largest rect of the sprite's aspect centred in `rect`.
    static Rect PreserveAspect(const Rect& rect, const Sprite& sprite);
};

} // namespace Engine

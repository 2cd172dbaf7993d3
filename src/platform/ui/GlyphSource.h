#pragma once
// Turns a run of text into glyph quads to draw: the window backend rasterizes glyphs with its
// font into a texture it registers (TextureRegistry::AddExternal or Add), headless runs use
// BoxGlyphSource. Glyph textures should be white with coverage in alpha, so that the
// vertex colour gives the text its colour.
#include "Rect.h"
#include "Sprite.h"

#include <string_view>
#include <vector>

namespace Engine {

struct GlyphQuad {
    TextureId texture = 0;
    // In pixels at the requested size, relative to the pen at the start of the run on the
    // baseline, y down (a glyph that rises above the baseline has a negative y).
    Rect box;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // Appends the quads of `utf8` set at `pixelSize` pixels. Spaces append nothing.
    virtual void AppendGlyphs(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& out) = 0;
};

} // namespace Engine

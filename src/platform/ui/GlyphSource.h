#pragma once
// Turns a run of text into glyph quads to draw: the window backend rasterizes glyphs with its
// font into a texture it registers (TextureRegistry::AddExternal or Add), headless runs use
// BoxGlyphSource. Glyph textures should be white with coverage in alpha, so that the
// vertex colour gives the text its colour.
#include "Rect.h"
#include "Sprite.h"

#include <cstdint>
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
    // Appends the quads of `utf8` set at `pixelSize` pixels, any size (it may change every
    // frame). Spaces append nothing. The pen moves by IFontMetrics::Advance of the same font,
    // so the quads land where the layout measured the text.
    virtual void AppendGlyphs(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& out) = 0;
    // A new draw list is being built: the quads of earlier draw lists (which have been drawn)
    // may now point at textures that change. The quads handed out from here to the next
    // BeginFrame keep their pixels until then.
    virtual void BeginFrame() {}

    // For labels that keep their quads from frame to frame:
    // The size whose quads, scaled by pixelSize / that size, are the quads at `pixelSize`;
    // 0 when no other size gives them.
    virtual float BaseSizeFor(float /*pixelSize*/) const { return 0.0f; }
    // Changes whenever quads handed out earlier may no longer show their glyphs; kept quads
    // of an older generation must be asked for again.
    virtual std::uint64_t generation() const { return 0; }
    // Kept quads on this texture are drawn in the current frame (as if handed out again).
    virtual void MarkDrawn(TextureId /*texture*/) {}
};

} // namespace Engine

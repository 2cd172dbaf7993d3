#pragma once
// Glyphs without a font: one solid box per visible character, as wide as the approximate
// advance allows and as tall as a lower-case letter. Deterministic, so that headless draw
// lists can be checked; the window backend replaces it with real glyphs.
#include "ApproximateFontMetrics.h"
#include "GlyphSource.h"

namespace Engine {

class BoxGlyphSource : public GlyphSource {
public:
    static constexpr float BoxWidth = 0.8f;  // of the character's advance
    static constexpr float BoxHeight = 0.6f; // of the size, standing on the baseline

    void AppendGlyphs(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& out) override;
};

} // namespace Engine

#pragma once
// The interface font through SDL_ttf: measures text for layout and rasterizes glyphs into
// a glyph atlas in the texture registry (white, coverage in alpha), so text draws in
// batches like every other sprite. Glyphs are made only at the fixed GlyphSizes and drawn
// as quads scaled to the size asked for, so that a label whose size or scale animates never
// makes new glyphs every frame; the atlas never overwrites glyphs the frame draws (see
// GlyphAtlas). Widths come from one reference size, for layout and glyph placement alike.
// Opened by the backend at start and installed with Fonts::SetCurrent.
#include "../ui/GlyphAtlas.h"
#include "../ui/GlyphSource.h"
#include "../ui/IFontMetrics.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class SdlFont final : public IFontMetrics, public GlyphSource {
public:
    // The pixel sizes glyphs are rasterized at: every whole size up to 20 pixels, where a
    // pixel more or less shows most, then about an eighth apart. Text is drawn from the first
    // size at or above the one asked for, scaled down (above the last, scaled up).
    static constexpr std::array<int, 37> GlyphSizes{6,  7,  8,  9,  10, 11,  12,  13,  14,  15,  16,  17,  18,
                                                    19, 20, 22, 25, 28, 31,  35,  40,  44,  50,  55,  62,  70,
                                                    78, 87, 98, 109, 123, 137, 154, 172, 193, 216, 256};
    static int GlyphSizeFor(float pixelSize);

    SdlFont() = default;
    ~SdlFont() override;
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    // Opens the font file; false (with *error) when it cannot be read.
    bool Open(const std::string& path, std::string* error);
    const std::string& path() const { return m_Path; }

    float Advance(std::string_view utf8, float size) const override;
    float LineHeight(float size) const override;
    float Ascent(float size) const override;
    void AppendGlyphs(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& out) override;
    void BeginFrame() override { m_Atlas.BeginFrame(); }
    // Quads are linear in the size between two glyph sizes: those of the glyph size serve.
    float BaseSizeFor(float pixelSize) const override { return static_cast<float>(GlyphSizeFor(pixelSize)); }
    std::uint64_t generation() const override { return m_Atlas.pagesCleared(); }
    void MarkDrawn(TextureId texture) override { m_Atlas.UseTexture(texture); }

    const GlyphAtlas& atlas() const { return m_Atlas; }
    // The glyph sizes opened so far (each stays open).
    std::size_t sizesOpened() const { return m_BySize.size(); }

private:
    static constexpr int ReferenceSize = 256;

    struct Glyph {
        GlyphAtlas::Region region; // page -1: nothing to draw
        // The region's top-left corner from the pen on the baseline, y down, in pixels of
        // the glyph size.
        float left = 0.0f, top = 0.0f;
    };
    TTF_Font* FontAt(int pixels);
    const Glyph* GlyphFor(std::uint32_t codepoint, int pixels);
    Glyph Rasterize(TTF_Font* font, std::uint32_t codepoint);
    // The pen movement of one character at the reference size.
    int ReferenceAdvance(std::uint32_t codepoint) const;

    std::string m_Path;
    TTF_Font* m_Reference = nullptr;
    std::map<int, TTF_Font*> m_BySize;
    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;
    mutable std::unordered_map<std::uint32_t, int> m_Advances;
    GlyphAtlas m_Atlas{"font-atlas"};
    bool m_OwnsTtf = false;
};

} // namespace Engine

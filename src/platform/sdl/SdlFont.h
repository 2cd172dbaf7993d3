#pragma once
// The interface font through SDL_ttf: measures text for layout and rasterizes glyphs into
// one atlas texture in the texture registry (white, coverage in alpha), so text draws in
// batches like every other sprite. Glyphs are cached per character and whole pixel size;
// when the atlas is full it starts over (the next frames rebuild what they need).
// Opened by the backend at start and installed with Fonts::SetCurrent.
#include "../ui/GlyphSource.h"
#include "../ui/IFontMetrics.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class SdlFont final : public IFontMetrics, public GlyphSource {
public:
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

private:
    static constexpr int ReferenceSize = 64;
    static constexpr int AtlasSize = 1024;

    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0; // atlas region; width 0: nothing to draw
        int advance = 0;
        int ascent = 0;
    };
    TTF_Font* FontAt(int pixels);
    const Glyph* GlyphFor(std::uint32_t codepoint, int pixels);
    void ResetAtlas();

    std::string m_Path;
    TTF_Font* m_Reference = nullptr;
    std::map<int, TTF_Font*> m_BySize;
    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;
    std::vector<std::uint8_t> m_Atlas;
    std::uint32_t m_Texture = 0;
    int m_PenX = 0, m_PenY = 0, m_RowHeight = 0;
    bool m_AtlasDirty = false;
    bool m_OwnsTtf = false;
};

} // namespace Engine

#pragma once
// Pages of rasterized glyphs in the texture registry (white, coverage in alpha), packed in
// shelves, each glyph with a transparent border so that scaled quads do not pick up their
// neighbours. A page a draw list of the current frame uses is never overwritten: when the
// open page is full the atlas recycles the page the frames have not used longest, and when
// every page was used this frame it opens another one. Regions carry the generation of
// their page, so a font can tell that a region it cached was recycled since.
//
// Lifecycle: made by the font, one per font; BeginFrame() starts each frame (before the
// draw list is built), Use() marks the pages the frame draws from.
#include "Sprite.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class GlyphAtlas {
public:
    static constexpr int DefaultPageSize = 1024;
    // Pages kept while frames do not need them; beyond these, unused pages are recycled first.
    static constexpr int KeptPages = 2;
    static constexpr int Border = 1;

    struct Region {
        TextureId texture = 0;
        int page = -1;
        std::uint32_t generation = 0;
        int x = 0, y = 0, width = 0, height = 0; // pixels of the page, border included
        float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    };

    // Pages are registered as `name`, `name-2`, `name-3`, ...
    explicit GlyphAtlas(std::string name, int pageSize = DefaultPageSize);

    void BeginFrame() { ++m_Frame; }
    // Copies a picture of `width` x `height` RGBA pixels (rows of `pitch` bytes) into a free
    // place and returns it, border included; nothing when it cannot fit on a page. The page
    // counts as used this frame.
    std::optional<Region> Place(int width, int height, const std::uint8_t* rgba, int pitch);
    // Whether the pixels of a region are still what was placed there.
    bool Holds(const Region& region) const;
    // Marks the region's page as drawn from in this frame.
    void Use(const Region& region);
    // Marks the page of this texture as drawn from in this frame.
    void UseTexture(TextureId texture);

    std::size_t PageCount() const { return m_Pages.size(); }
    // How often a page was wiped for new glyphs (each a copy of a whole page).
    std::size_t pagesCleared() const { return m_Cleared; }
    int pageSize() const { return m_PageSize; }

private:
    struct Page {
        TextureId texture = 0;
        std::uint32_t generation = 0;
        std::uint64_t lastUsed = 0;
        int penX = 0, penY = 0, rowHeight = 0;
    };
    bool Fits(const Page& page, int width, int height) const;
    int PageForNext();
    int OpenPage();
    void Recycle(int page);
    std::vector<std::uint8_t> BlankPage() const;

    std::string m_Name;
    int m_PageSize;
    std::vector<Page> m_Pages;
    int m_Open = -1;
    std::uint64_t m_Frame = 1;
    std::size_t m_Cleared = 0;
};

} // namespace Engine

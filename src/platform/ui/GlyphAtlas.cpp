/*
 * Packs glyph pictures into square texture pages, left to right in rows. Place fills the open page
 * m_Open and asks PageForNext for another when the picture does not fit, which opens a page or
 * wipes an old one through Recycle. The frame counter m_Frame ties this together: placing or using
 * stamps a page's lastUsed, and only a page with an older stamp may be wiped. So BeginFrame has to
 * come before a frame's placements, and a cached region should pass Holds before it is drawn
 * again.
 */
#include "GlyphAtlas.h"

#include "TextureRegistry.h"

#include <algorithm>
#include <cstring>

namespace Engine {

GlyphAtlas::GlyphAtlas(std::string name, int pageSize) : m_Name(std::move(name)), m_PageSize(pageSize) {}

bool GlyphAtlas::Fits(const Page& page, int width, int height) const
{
    // The same wrap that Place performs: with a 1024 page, penX 1000, penY 40 and rowHeight 30, a
    // picture 50 wide would start at y 70. A width beyond the page itself is not caught here, so
    // Place turns it away first.
    const int y = page.penX + width > m_PageSize ? page.penY + page.rowHeight : page.penY;
    return y + height <= m_PageSize;
}

std::optional<GlyphAtlas::Region> GlyphAtlas::Place(int width, int height, const std::uint8_t* rgba, int pitch)
{
    // The border counts on both sides, so a 1024 page takes pictures of up to 1022 pixels a side.
    const int w = width + 2 * Border, h = height + 2 * Border;
    if (width <= 0 || height <= 0 || w > m_PageSize || h > m_PageSize)
        return std::nullopt;
    if (m_Open < 0 || !Fits(m_Pages[static_cast<std::size_t>(m_Open)], w, h))
        m_Open = PageForNext();
    // Taken only after PageForNext, whose push_back may move the pages and would leave an earlier
    // reference dangling.
    Page& page = m_Pages[static_cast<std::size_t>(m_Open)];
    if (page.penX + w > m_PageSize) {
        page.penX = 0;
        page.penY += page.rowHeight;
        page.rowHeight = 0;
    }
    // The picture with its transparent border, written in one piece.
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(w) * h * 4, 0);
    for (int row = 0; row < height; ++row)
        std::memcpy(padded.data() + (static_cast<std::size_t>(row + Border) * w + Border) * 4,
                    rgba + static_cast<std::size_t>(row) * pitch, static_cast<std::size_t>(width) * 4);
    TextureRegistry::Shared().UpdateRegion(page.texture, page.penX, page.penY, w, h, padded.data(), w * 4);

    Region region;
    region.texture = page.texture;
    region.page = m_Open;
    region.generation = page.generation;
    region.x = page.penX;
    region.y = page.penY;
    region.width = w;
    region.height = h;
    const float size = static_cast<float>(m_PageSize);
    region.u0 = static_cast<float>(region.x) / size;
    region.v0 = static_cast<float>(region.y) / size;
    region.u1 = static_cast<float>(region.x + w) / size;
    region.v1 = static_cast<float>(region.y + h) / size;
    page.penX += w;
    page.rowHeight = std::max(page.rowHeight, h);
    // Without this stamp a later Place in the same frame could recycle the page under quads
    // already handed out.
    page.lastUsed = m_Frame;
    return region;
}

int GlyphAtlas::PageForNext()
{
    if (m_Pages.size() < static_cast<std::size_t>(KeptPages))
        return OpenPage();
    // The page the frames have gone longest without, unless this frame draws from it too.
    int oldest = -1;
    // Stamps of 5, 3 and 7 in frame 7 give index 1; the page stamped 7 is skipped, and on equal
    // stamps the lower index wins.
    for (std::size_t i = 0; i < m_Pages.size(); ++i)
        if (m_Pages[i].lastUsed < m_Frame &&
            (oldest < 0 || m_Pages[i].lastUsed < m_Pages[static_cast<std::size_t>(oldest)].lastUsed))
            oldest = static_cast<int>(i);
    if (oldest < 0)
        return OpenPage();
    Recycle(oldest);
    return oldest;
}

int GlyphAtlas::OpenPage()
{
    const std::string name = m_Pages.empty() ? m_Name : m_Name + "-" + std::to_string(m_Pages.size() + 1);
    Page page;
    page.texture = TextureRegistry::Shared().Add(name, m_PageSize, m_PageSize, BlankPage());
    m_Pages.push_back(page);
    return static_cast<int>(m_Pages.size()) - 1;
}

std::vector<std::uint8_t> GlyphAtlas::BlankPage() const
{
    return std::vector<std::uint8_t>(static_cast<std::size_t>(m_PageSize) * m_PageSize * 4, 0);
}

void GlyphAtlas::Recycle(int index)
{
    Page& page = m_Pages[static_cast<std::size_t>(index)];
    // The texture id stays the same, so the raised generation is what makes Holds fail for regions
    // placed here earlier.
    ++page.generation;
    ++m_Cleared;
    page.penX = page.penY = page.rowHeight = 0;
    TextureRegistry::Shared().Update(page.texture, m_PageSize, m_PageSize, BlankPage());
}

bool GlyphAtlas::Holds(const Region& region) const
{
    // A default Region has page -1 and is held by no page; the range test must come before the
    // indexing.
    return region.page >= 0 && static_cast<std::size_t>(region.page) < m_Pages.size() &&
           m_Pages[static_cast<std::size_t>(region.page)].generation == region.generation;
}

void GlyphAtlas::UseTexture(TextureId texture)
{
    for (Page& page : m_Pages)
        if (page.texture == texture)
            page.lastUsed = m_Frame;
}

void GlyphAtlas::Use(const Region& region)
{
    if (region.page >= 0 && static_cast<std::size_t>(region.page) < m_Pages.size())
        m_Pages[static_cast<std::size_t>(region.page)].lastUsed = m_Frame;
}

} // namespace Engine

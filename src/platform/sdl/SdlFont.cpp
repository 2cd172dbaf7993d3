/*
 * Measures text and turns it into textured quads. Open loads one large reference font, and every
 * width, line height and ascent is scaled from it. AppendGlyphs decodes the text, picks a fixed
 * glyph size and gets each glyph from GlyphFor, which rasterizes it into the atlas on first use or
 * after its page was recycled. The pen moves by the same reference advances that Advance sums, so
 * drawn and measured text agree. Without a reference font nothing is drawn, widths are 0 and the
 * line measures are fixed fractions of the size.
 */
#include "SdlFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {

namespace {
// Decodes one UTF-8 character; malformed bytes come out as U+FFFD, one byte each.
std::uint32_t NextCodepoint(std::string_view s, std::size_t& i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the number of bytes that follow; -1 marks a stray continuation
    // byte or an invalid lead.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
    // Also catches a sequence cut off by the end of the text, so the loop below never reads past
    // it.
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xfffd;
    }
    // Keeps the payload bits of the lead byte: for C3 A9 the mask is 1f, leaving 3, and the next
    // byte makes it (3 << 6) | 29 = E9, all in hexadecimal.
    std::uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d >> 6) != 0x2) {
            // Skips the lead byte alone, so a valid character right after a broken sequence is
            // still decoded.
            ++i;
            return 0xfffd;
        }
        cp = (cp << 6) | (d & 0x3f);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}
} // namespace

// GlyphSizes ascends, so the first match is the smallest size that is large enough: 21 gives 22,
// while 300 passes them all and gets 256.
int SdlFont::GlyphSizeFor(float pixelSize)
{
    // A hair of tolerance, so that a size computed as 26.000002 still uses the 26 glyphs.
    for (int size : GlyphSizes)
        if (pixelSize <= static_cast<float>(size) + 0.01f)
            return size;
    return GlyphSizes.back();
}

SdlFont::~SdlFont()
{
    for (auto& [size, font] : m_BySize)
        TTF_CloseFont(font);
    if (m_Reference != nullptr)
        TTF_CloseFont(m_Reference);
    // Comes after every font is closed, and only if this object started the library, since others
    // may be using it.
    if (m_OwnsTtf)
        TTF_Quit();
}

bool SdlFont::Open(const std::string& path, std::string* error)
{
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            *error = std::string("cannot start the font renderer: ") + TTF_GetError();
            return false;
        }
        // Recorded before the font is opened, so the destructor shuts the library down even if
        // that fails.
        m_OwnsTtf = true;
    }
    // Advances are whole pixels, so measuring at a large size keeps rounding small: one unit here
    // is a sixteenth of a pixel in 16 pixel text.
    m_Reference = TTF_OpenFont(path.c_str(), ReferenceSize);
    if (m_Reference == nullptr) {
        *error = "cannot open the font " + path + ": " + TTF_GetError();
        return false;
    }
    m_Path = path;
    return true;
}

int SdlFont::ReferenceAdvance(std::uint32_t codepoint) const
{
    if (auto it = m_Advances.find(codepoint); it != m_Advances.end())
        return it->second;
    int advance = 0;
    if (TTF_GlyphMetrics32(m_Reference, codepoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        advance = 0;
    // A character without metrics is remembered with width 0, so it is not looked up again.
    m_Advances.emplace(codepoint, advance);
    return advance;
}

float SdlFont::Advance(std::string_view utf8, float size) const
{
    if (m_Reference == nullptr)
        return 0.0f;
    int total = 0;
    for (std::size_t i = 0; i < utf8.size();)
        total += ReferenceAdvance(NextCodepoint(utf8, i));
    // A total of 1280 at size 16 gives 1280 * 16 / 256 = 80 pixels.
    return static_cast<float>(total) * size / ReferenceSize;
}

float SdlFont::LineHeight(float size) const
{
    return m_Reference == nullptr ? size * 1.2f : static_cast<float>(TTF_FontLineSkip(m_Reference)) * size / ReferenceSize;
}

float SdlFont::Ascent(float size) const
{
    return m_Reference == nullptr ? size * 0.8f : static_cast<float>(TTF_FontAscent(m_Reference)) * size / ReferenceSize;
}

TTF_Font* SdlFont::FontAt(int pixels)
{
    // One of the few glyph sizes: each stays open once used.
    auto it = m_BySize.find(pixels);
    if (it != m_BySize.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(m_Path.c_str(), pixels);
    // A failed open is not stored, so the next request tries again.
    if (font != nullptr)
        m_BySize[pixels] = font;
    return font;
}

SdlFont::Glyph SdlFont::Rasterize(TTF_Font* font, std::uint32_t codepoint)
{
    Glyph glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (codepoint == ' ' || TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0)
        return glyph;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, white);
    // This format has the bytes in the order red, green, blue, alpha on every platform, which the
    // test of byte 3 below relies on.
    SDL_Surface* surface = rendered != nullptr ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered != nullptr)
        SDL_FreeSurface(rendered);
    if (surface == nullptr)
        return glyph;
    // Only the inked part goes into the atlas.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            if (row[x * 4 + 3] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    // Without a covered pixel x1 and y1 are still -1, and the glyph stays empty.
    if (x1 >= x0 && y1 >= y0) {
        const auto* ink = static_cast<const std::uint8_t*>(surface->pixels) + y0 * surface->pitch + x0 * 4;
        if (const auto region = m_Atlas.Place(x1 - x0 + 1, y1 - y0 + 1, ink, surface->pitch)) {
            glyph.region = *region;
            // The rendered picture starts at the line's top (or higher, for a glyph that rises
            // above it) and at the pen (or left of it, for a glyph that reaches back).
            const int left = std::min(0, minx);
            const int top = -std::max(TTF_FontAscent(font), maxy);
            // Moves the corner from the rendered picture to its inked part, then out by the atlas
            // border. With an ascent of 20, maxy 14 and the first inked row 6, the top is -20 + 6
            // = -14 before the border.
            glyph.left = static_cast<float>(left + x0 - GlyphAtlas::Border);
            glyph.top = static_cast<float>(top + y0 - GlyphAtlas::Border);
        }
    }
    SDL_FreeSurface(surface);
    return glyph;
}

const SdlFont::Glyph* SdlFont::GlyphFor(std::uint32_t codepoint, int pixels)
{
    // The size takes the upper 32 bits, so the same character at two sizes has two entries.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixels) << 32) | codepoint;
    auto it = m_Glyphs.find(key);
    // A negative page is a remembered glyph with nothing to draw and stays valid; any other entry
    // counts only while the atlas still holds its region.
    if (it != m_Glyphs.end() && (it->second.region.page < 0 || m_Atlas.Holds(it->second.region)))
        return &it->second;
    TTF_Font* font = FontAt(pixels);
    if (font == nullptr)
        return nullptr;
    // New, or its page was recycled since: (again) into the atlas.
    const Glyph glyph = Rasterize(font, codepoint);
    // A stale entry is overwritten in place, because emplace would keep the old one under the same
    // key.
    if (it != m_Glyphs.end()) {
        it->second = glyph;
        return &it->second;
    }
    return &m_Glyphs.emplace(key, glyph).first->second;
}

void SdlFont::AppendGlyphs(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& out)
{
    // Written as a negation so that a NaN size is refused too.
    if (m_Reference == nullptr || !(pixelSize > 0.0f))
        return;
    const int pixels = GlyphSizeFor(pixelSize);
    // Glyph boxes and pen positions come from different sizes and need separate factors: at 24
    // pixels the 25 pixel glyphs shrink by 0.96, while the pen is scaled by 24 / 256.
    const float scale = pixelSize / static_cast<float>(pixels);
    const float toPixels = pixelSize / static_cast<float>(ReferenceSize);
    int pen = 0; // at the reference size, as Advance() measures
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint32_t cp = NextCodepoint(utf8, i);
        const Glyph* glyph = GlyphFor(cp, pixels);
        if (glyph != nullptr && glyph->region.page >= 0) {
            const GlyphAtlas::Region& r = glyph->region;
            // Marks the region as used before the next character may place a new glyph in the
            // atlas, so its page is not recycled under this quad.
            m_Atlas.Use(r);
            GlyphQuad quad;
            quad.texture = r.texture;
            quad.box = Rect{static_cast<float>(pen) * toPixels + glyph->left * scale, glyph->top * scale,
                            static_cast<float>(r.width) * scale, static_cast<float>(r.height) * scale};
            quad.u0 = r.u0;
            quad.v0 = r.v0;
            quad.u1 = r.u1;
            quad.v1 = r.v1;
            out.push_back(quad);
        }
        // Moves on even when no quad was added, which is how a space leaves its gap.
        pen += ReferenceAdvance(cp);
    }
}

} // namespace Engine

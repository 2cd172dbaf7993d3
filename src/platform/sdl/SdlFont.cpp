#include "SdlFont.h"

#include "../ui/TextureRegistry.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

namespace Engine {

namespace {
// Decodes one UTF-8 character; malformed bytes come out as U+FFFD, one byte each.
std::uint32_t NextCodepoint(std::string_view s, std::size_t& i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xfffd;
    }
    std::uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d >> 6) != 0x2) {
            ++i;
            return 0xfffd;
        }
        cp = (cp << 6) | (d & 0x3f);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}
} // namespace

SdlFont::~SdlFont()
{
    for (auto& [size, font] : m_BySize)
        TTF_CloseFont(font);
    if (m_Reference != nullptr)
        TTF_CloseFont(m_Reference);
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
        m_OwnsTtf = true;
    }
    m_Reference = TTF_OpenFont(path.c_str(), ReferenceSize);
    if (m_Reference == nullptr) {
        *error = "cannot open the font " + path + ": " + TTF_GetError();
        return false;
    }
    m_Path = path;
    m_Atlas.assign(static_cast<std::size_t>(AtlasSize) * AtlasSize * 4, 0);
    m_Texture = TextureRegistry::Shared().Add("font-atlas", AtlasSize, AtlasSize, m_Atlas);
    return true;
}

float SdlFont::Advance(std::string_view utf8, float size) const
{
    if (m_Reference == nullptr || utf8.empty())
        return 0.0f;
    int w = 0, h = 0;
    const std::string text(utf8);
    TTF_SizeUTF8(m_Reference, text.c_str(), &w, &h);
    return static_cast<float>(w) * size / ReferenceSize;
}

float SdlFont::LineHeight(float size) const
{
    return m_Reference == nullptr ? size * 1.2f : TTF_FontLineSkip(m_Reference) * size / ReferenceSize;
}

float SdlFont::Ascent(float size) const
{
    return m_Reference == nullptr ? size * 0.8f : TTF_FontAscent(m_Reference) * size / ReferenceSize;
}

TTF_Font* SdlFont::FontAt(int pixels)
{
    auto it = m_BySize.find(pixels);
    if (it != m_BySize.end())
        return it->second;
    // Sizes come from the window's scale; keep a handful open.
    if (m_BySize.size() >= 12) {
        TTF_CloseFont(m_BySize.begin()->second);
        m_BySize.erase(m_BySize.begin());
        ResetAtlas();
    }
    TTF_Font* font = TTF_OpenFont(m_Path.c_str(), pixels);
    if (font != nullptr)
        m_BySize[pixels] = font;
    return font;
}

void SdlFont::ResetAtlas()
{
    m_Glyphs.clear();
    std::fill(m_Atlas.begin(), m_Atlas.end(), 0);
    m_PenX = m_PenY = m_RowHeight = 0;
    m_AtlasDirty = true;
}

const SdlFont::Glyph* SdlFont::GlyphFor(std::uint32_t codepoint, int pixels)
{
    const std::uint64_t key = (static_cast<std::uint64_t>(pixels) << 32) | codepoint;
    if (auto it = m_Glyphs.find(key); it != m_Glyphs.end())
        return &it->second;
    TTF_Font* font = FontAt(pixels);
    if (font == nullptr)
        return nullptr;
    Glyph glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0)
        return nullptr;
    glyph.advance = advance;
    glyph.ascent = TTF_FontAscent(font);
    if (codepoint != ' ') {
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, white);
        SDL_Surface* surface =
            rendered != nullptr ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rendered != nullptr)
            SDL_FreeSurface(rendered);
        if (surface != nullptr && surface->w > 0 && surface->h > 0 && surface->w < AtlasSize &&
            surface->h < AtlasSize) {
            if (m_PenX + surface->w + 1 > AtlasSize) {
                m_PenX = 0;
                m_PenY += m_RowHeight + 1;
                m_RowHeight = 0;
            }
            if (m_PenY + surface->h + 1 > AtlasSize) {
                SDL_FreeSurface(surface);
                ResetAtlas();
                return GlyphFor(codepoint, pixels);
            }
            glyph.x = m_PenX;
            glyph.y = m_PenY;
            glyph.width = surface->w;
            glyph.height = surface->h;
            for (int row = 0; row < surface->h; ++row) {
                const auto* src = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
                std::uint8_t* dst = m_Atlas.data() + (static_cast<std::size_t>(m_PenY + row) * AtlasSize + m_PenX) * 4;
                std::memcpy(dst, src, static_cast<std::size_t>(surface->w) * 4);
            }
            m_PenX += surface->w + 1;
            m_RowHeight = std::max(m_RowHeight, surface->h);
            m_AtlasDirty = true;
        }
        if (surface != nullptr)
            SDL_FreeSurface(surface);
    }
    return &m_Glyphs.emplace(key, glyph).first->second;
}

void SdlFont::AppendGlyphs(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& out)
{
    if (m_Reference == nullptr)
        return;
    const int pixels = std::max(4, static_cast<int>(pixelSize + 0.5f));
    // The layout measured at the reference size; spread the real advances to match it so
    // that glyphs land where the layout put the run.
    const float scale = pixelSize / static_cast<float>(pixels);
    float pen = 0.0f;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::uint32_t cp = NextCodepoint(utf8, i);
        const Glyph* glyph = GlyphFor(cp, pixels);
        if (glyph == nullptr)
            continue;
        if (glyph->width > 0) {
            GlyphQuad quad;
            quad.texture = m_Texture;
            quad.box = Rect{pen, -glyph->ascent * scale, glyph->width * scale, glyph->height * scale};
            quad.u0 = static_cast<float>(glyph->x) / AtlasSize;
            quad.v0 = static_cast<float>(glyph->y) / AtlasSize;
            quad.u1 = static_cast<float>(glyph->x + glyph->width) / AtlasSize;
            quad.v1 = static_cast<float>(glyph->y + glyph->height) / AtlasSize;
            out.push_back(quad);
        }
        pen += glyph->advance * scale;
    }
    if (m_AtlasDirty) {
        TextureRegistry::Shared().Update(m_Texture, AtlasSize, AtlasSize, m_Atlas);
        m_AtlasDirty = false;
    }
}

} // namespace Engine

#include "TextureRegistry.h"

#include "../Runtime.h"

#include <cstring>

namespace Engine {

TextureRegistry& TextureRegistry::Shared() { return Runtime::Require("the texture registry").textures(); }

TextureId TextureRegistry::Add(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
{
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return 0;
    if (const TextureId existing = Find(name); existing != 0) {
        Update(existing, width, height, std::move(rgba));
        return existing;
    }
    Texture texture;
    texture.name = std::move(name);
    texture.width = width;
    texture.height = height;
    texture.rgba = std::move(rgba);
    texture.revision = 1;
    texture.regionsFrom = 1;
    m_Textures.push_back(std::move(texture));
    return static_cast<TextureId>(m_Textures.size());
}

TextureId TextureRegistry::AddExternal(std::string name, int width, int height)
{
    if (const TextureId existing = Find(name); existing != 0) {
        Texture& t = m_Textures[existing - 1];
        t.width = width;
        t.height = height;
        t.rgba.clear();
        t.external = true;
        ++t.revision;
        t.regionsFrom = t.revision;
        t.regions.clear();
        return existing;
    }
    Texture texture;
    texture.name = std::move(name);
    texture.width = width;
    texture.height = height;
    texture.revision = 1;
    texture.external = true;
    m_Textures.push_back(std::move(texture));
    return static_cast<TextureId>(m_Textures.size());
}

bool TextureRegistry::Update(TextureId id, int width, int height, std::vector<std::uint8_t> rgba)
{
    if (id == 0 || id > m_Textures.size() || width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return false;
    Texture& t = m_Textures[id - 1];
    t.width = width;
    t.height = height;
    t.rgba = std::move(rgba);
    t.external = false;
    ++t.revision;
    t.regionsFrom = t.revision;
    t.regions.clear();
    return true;
}

bool TextureRegistry::UpdateRegion(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba,
                                   int pitch)
{
    if (id == 0 || id > m_Textures.size() || width <= 0 || height <= 0 || pitch < width * 4)
        return false;
    Texture& t = m_Textures[id - 1];
    if (t.external || x < 0 || y < 0 || x + width > t.width || y + height > t.height)
        return false;
    for (int row = 0; row < height; ++row)
        std::memcpy(t.rgba.data() + (static_cast<std::size_t>(y + row) * t.width + x) * 4,
                    rgba + static_cast<std::size_t>(row) * pitch, static_cast<std::size_t>(width) * 4);
    ++t.revision;
    if (t.regions.size() >= MostRegions) {
        // The older half is forgotten: a backend that still holds a revision from before
        // then sends the texture whole.
        const std::size_t dropped = MostRegions / 2;
        t.regionsFrom = t.regions[dropped - 1].revision;
        t.regions.erase(t.regions.begin(), t.regions.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    t.regions.push_back({t.revision, {x, y, width, height}});
    return true;
}

bool TextureRegistry::RegionsSince(TextureId id, std::uint32_t revision, std::vector<Region>* out) const
{
    const Texture* t = Get(id);
    if (t == nullptr || t->external || revision < t->regionsFrom || revision > t->revision)
        return false;
    for (const RegionChange& change : t->regions)
        if (change.revision > revision)
            out->push_back(change.region);
    return true;
}

void TextureRegistry::SetSmallerVersions(TextureId id, std::vector<TextureId> smaller)
{
    if (id != 0 && id <= m_Textures.size())
        m_Textures[id - 1].smaller = std::move(smaller);
}

TextureId TextureRegistry::VersionFor(TextureId id, float pixels) const
{
    const Texture* t = Get(id);
    if (t == nullptr)
        return id;
    TextureId best = id;
    for (TextureId version : t->smaller) {
        const Texture* v = Get(version);
        if (v == nullptr || static_cast<float>(v->width) < pixels)
            break;
        best = version;
    }
    return best;
}

const TextureRegistry::Texture* TextureRegistry::Get(TextureId id) const
{
    if (id == 0 || id > m_Textures.size())
        return nullptr;
    return &m_Textures[id - 1];
}

TextureId TextureRegistry::Find(std::string_view name) const
{
    for (std::size_t i = 0; i < m_Textures.size(); ++i)
        if (m_Textures[i].name == name)
            return static_cast<TextureId>(i + 1);
    return 0;
}

std::vector<TextureId> TextureRegistry::Ids() const
{
    std::vector<TextureId> ids;
    for (std::size_t i = 0; i < m_Textures.size(); ++i)
        ids.push_back(static_cast<TextureId>(i + 1));
    return ids;
}

void TextureRegistry::Clear() { m_Textures.clear(); }

Sprite TextureRegistry::MakeSprite(TextureId id) const
{
    const Texture* t = Get(id);
    if (t == nullptr)
        return {};
    return MakeSprite(id, 0, 0, t->width, t->height);
}

Sprite TextureRegistry::MakeSprite(TextureId id, int x, int y, int width, int height) const
{
    const Texture* t = Get(id);
    if (t == nullptr || t->width <= 0 || t->height <= 0)
        return {};
    Sprite s;
    s.texture = id;
    s.u0 = static_cast<float>(x) / static_cast<float>(t->width);
    s.v0 = static_cast<float>(y) / static_cast<float>(t->height);
    s.u1 = static_cast<float>(x + width) / static_cast<float>(t->width);
    s.v1 = static_cast<float>(y + height) / static_cast<float>(t->height);
    s.width = static_cast<float>(width);
    s.height = static_cast<float>(height);
    return s;
}

} // namespace Engine

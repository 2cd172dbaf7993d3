/*
 * Stores textures in a vector where an id is the index plus one, and packs those named under the
 * atlas prefix onto pages with ids of their own. Add, AddPainted and Update store pixels or a
 * painter, raise the revision and pass packed names to PlaceOnPage. Get runs waiting painters
 * before it answers, while Peek only looks. m_Waiting must equal the number of textures whose
 * painter is set, so whatever sets or clears one adjusts it. Adding a texture may move the
 * vector's elements, so pointers from Get and Peek should not be kept across it.
 */
#include "TextureRegistry.h"

#include "../Runtime.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Engine {

TextureRegistry& TextureRegistry::Shared() { return Runtime::Require("the texture registry").textures(); }

TextureId TextureRegistry::Add(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
{
    // The cast comes first so that the product is worked out in std::size_t. A 2 x 3 picture needs
    // exactly 24 bytes.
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
    // Read from the stored name before the texture is moved into the vector.
    const bool packed = texture.name.starts_with(AtlasPrefix);
    m_Textures.push_back(std::move(texture));
    const TextureId id = static_cast<TextureId>(m_Textures.size());
    if (packed)
        PlaceOnPage(id);
    return id;
}

// A picture given new pixels (or a new painter) of `width` x `height`: a new revision with
// no rectangle changed since, placed again on its atlas page when it is generated art.
void TextureRegistry::Replaced(TextureId id, int width, int height)
{
    // The caller must have stored the new pixels or painter already, because PlaceOnPage looks at
    // them to decide what goes onto the page.
    Texture& t = m_Textures[id - 1];
    t.width = width;
    t.height = height;
    t.external = false;
    ++t.revision;
    // Every earlier revision now lies below regionsFrom, so RegionsSince refuses it and the
    // backend sends the texture whole.
    t.regionsFrom = t.revision;
    t.regions.clear();
    if (t.name.starts_with(AtlasPrefix))
        PlaceOnPage(id);
}

TextureId TextureRegistry::AddPainted(std::string name, int width, int height, Painter paint)
{
    if (width <= 0 || height <= 0 || !paint)
        return 0;
    TextureId id = Find(name);
    if (id == 0) {
        Texture texture;
        texture.name = std::move(name);
        texture.revision = 0; // raised to 1 below
        m_Textures.push_back(std::move(texture));
        id = static_cast<TextureId>(m_Textures.size());
    }
    Texture& t = m_Textures[id - 1];
    // A texture that already waits is counted once; only its painter is exchanged.
    if (!t.paint)
        ++m_Waiting;
    // Clearing alone would keep the old buffer allocated while the texture waits, perhaps for
    // good.
    t.rgba.clear();
    t.rgba.shrink_to_fit();
    t.paint = std::move(paint);
    Replaced(id, width, height);
    return id;
}

// Drops a painter without running it, for when the pixels come from elsewhere. Such a texture does
// not count as painted.
void TextureRegistry::StopWaiting(Texture& t)
{
    if (t.paint) {
        t.paint = nullptr;
        --m_Waiting;
    }
}

void TextureRegistry::PaintWaiting(TextureId id) const
{
    Texture& t = m_Textures[id - 1];
    if (!t.paint)
        return;
    // The painter is taken out before it runs, so it cannot run twice. It must not add textures to
    // this registry, since t refers into the vector.
    t.rgba = std::exchange(t.paint, nullptr)();
    // WritePixels and UpdateRegion rely on the buffer having exactly this size. For 4 x 4 it is 64
    // bytes, so a painter that returns 60 gets one transparent pixel at the end.
    if (const std::size_t size = static_cast<std::size_t>(t.width) * t.height * 4; t.rgba.size() != size) {
        ++m_Misfits;
        t.rgba.resize(size, 0);
    }
    --m_Waiting;
    ++m_Painted;
    // Not noted as a change, because PlaceOnPage already counted this rectangle in the page's
    // revision when the picture was given its painter.
    if (t.page != 0)
        WritePixels(m_Pages[t.page - FirstPageId - 1], t.onPage.x, t.onPage.y, t.width, t.height, t.rgba.data(),
                    t.width * 4, false);
}

void TextureRegistry::PaintPage(TextureId page) const
{
    if (m_Waiting == 0)
        return;
    // Stops as soon as nothing waits any more, on this page or elsewhere.
    for (std::size_t i = 0; i < m_Textures.size() && m_Waiting > 0; ++i)
        if (m_Textures[i].page == page && m_Textures[i].paint)
            PaintWaiting(static_cast<TextureId>(i + 1));
}

TextureId TextureRegistry::AddExternal(std::string name, int width, int height)
{
    if (const TextureId existing = Find(name); existing != 0) {
        // The id stays the same, so sprites that hold it now draw the backend's texture. The
        // painter, the pixels and the place on a page are given up.
        Texture& t = m_Textures[existing - 1];
        StopWaiting(t);
        t.width = width;
        t.height = height;
        t.rgba.clear();
        t.external = true;
        t.page = 0;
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
    // Must come before Replaced: with the painter still set, the page would wait for it and a
    // later read would paint over these pixels.
    StopWaiting(t);
    t.rgba = std::move(rgba);
    Replaced(id, width, height);
    return true;
}

bool TextureRegistry::UpdateRegion(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba,
                                   int pitch)
{
    if (id == 0 || id > m_Textures.size() || width <= 0 || height <= 0 || pitch < width * 4)
        return false;
    // The rest of the picture has to exist before a part is replaced, and a painter run later
    // would wipe out the rectangle.
    PaintWaiting(id);
    Texture& t = m_Textures[id - 1];
    if (t.external || x < 0 || y < 0 || x + width > t.width || y + height > t.height)
        return false;
    // Rows are copied one by one because the source pitch and the texture's row length may differ.
    // In a texture 8 wide, x 2 and y 3 start at byte (3 * 8 + 2) * 4 = 104.
    for (int row = 0; row < height; ++row)
        std::memcpy(t.rgba.data() + (static_cast<std::size_t>(y + row) * t.width + x) * 4,
                    rgba + static_cast<std::size_t>(row) * pitch, static_cast<std::size_t>(width) * 4);
    NoteRegion(t, {x, y, width, height});
    // The whole picture is written again, since the rectangle may touch an edge that the padding
    // repeats. The page therefore notes the full padded rectangle.
    if (t.page != 0)
        PlaceOnPage(id);
    return true;
}

void TextureRegistry::NoteRegion(Texture& t, Region region)
{
    // Raised first, so the rectangle is stored with the revision that contains it.
    ++t.revision;
    if (t.regions.size() >= MostRegions) {
        // The older half is forgotten: a backend that still holds a revision from before
        // then sends the texture whole.
        const std::size_t dropped = MostRegions / 2;
        // A holder of exactly the last dropped revision already has every forgotten rectangle, so
        // it can still be served from the rest. Of 256 entries 128 go, and the new one makes 129.
        t.regionsFrom = t.regions[dropped - 1].revision;
        t.regions.erase(t.regions.begin(), t.regions.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    t.regions.push_back({t.revision, region});
}

std::size_t TextureRegistry::OpenPage()
{
    Texture page;
    page.name = "atlas/page-" + std::to_string(m_Pages.size() + 1);
    page.width = PageWidth;
    page.height = FirstPageHeight;
    page.rgba.assign(static_cast<std::size_t>(page.width) * page.height * 4, 0);
    page.revision = 1;
    page.regionsFrom = 1;
    // Pages and packers grow together, since one index serves both.
    m_Pages.push_back(std::move(page));
    m_Packers.emplace_back(PageWidth, FirstPageHeight, MostPageHeight);
    return m_Pages.size() - 1;
}

void TextureRegistry::PlaceOnPage(TextureId id)
{
    Texture& t = m_Textures[id - 1];
    if (t.external || (t.rgba.empty() && !t.paint)) {
        t.page = 0;
        return;
    }
    // A picture of unchanged size keeps its place, so only its pixels are written again.
    if (t.page == 0 || t.onPage.width != t.width || t.onPage.height != t.height) {
        const int w = t.width + 2 * Padding, h = t.height + 2 * Padding;
        t.page = 0;
        if (w > PageWidth || h > MostPageHeight)
            return; // too large for a page: drawn by itself
        std::optional<ShelfPacker::Place> place;
        std::size_t index = 0;
        // The index is raised once more after a page has taken the picture, hence the step back
        // below: a fit on page 0 leaves the loop with 1.
        for (; index < m_Packers.size() && !place; ++index)
            place = m_Packers[index].Pack(w, h);
        if (place)
            --index;
        else
            place = m_Packers[index = OpenPage()].Pack(w, h);
        // Taken only now, because OpenPage may move the pages.
        Texture& page = m_Pages[index];
        if (const int height = m_Packers[index].height(); height > page.height) {
            // A taller page: the rows so far stay where they are, the texture goes up whole.
            page.rgba.resize(static_cast<std::size_t>(page.width) * height * 4, 0);
            page.height = height;
            ++page.revision;
            page.regionsFrom = page.revision;
            page.regions.clear();
        }
        t.page = PageId(index);
        // The stored place leaves out the padding: a 30 x 20 picture asks for 34 x 24, and packed
        // at 0, 0 it lies at 2, 2.
        t.onPage = {place->x + Padding, place->y + Padding, t.width, t.height};
    }
    Texture& page = m_Pages[t.page - FirstPageId - 1];
    if (t.paint) {
        // Its pixels go onto the page when they are painted; the change counts from now.
        NoteRegion(page, {t.onPage.x - Padding, t.onPage.y - Padding, t.width + 2 * Padding, t.height + 2 * Padding});
        return;
    }
    WritePixels(page, t.onPage.x, t.onPage.y, t.width, t.height, t.rgba.data(), t.width * 4, true);
}

void TextureRegistry::WritePixels(Texture& page, int x, int y, int width, int height, const std::uint8_t* rgba,
                                  int pitch, bool noted)
{
    // Every pixel of the padding repeats the nearest edge pixel of the picture.
    for (int row = -Padding; row < height + Padding; ++row) {
        // Rows above the picture take its first row and rows below take its last, so the corners
        // of the padding repeat the corner pixels.
        const int from = std::clamp(row, 0, height - 1);
        // x and y must be at least Padding, as places on a page are, or the offset would fall
        // before the buffer.
        std::uint8_t* out = page.rgba.data() + (static_cast<std::size_t>(y + row) * page.width + x - Padding) * 4;
        const std::uint8_t* in = rgba + static_cast<std::size_t>(from) * pitch;
        for (int k = 0; k < Padding; ++k, out += 4)
            std::memcpy(out, in, 4);
        std::memcpy(out, in, static_cast<std::size_t>(width) * 4);
        out += static_cast<std::size_t>(width) * 4;
        for (int k = 0; k < Padding; ++k, out += 4)
            std::memcpy(out, in + static_cast<std::size_t>(width - 1) * 4, 4);
    }
    if (noted)
        NoteRegion(page, {x - Padding, y - Padding, width + 2 * Padding, height + 2 * Padding});
}

TextureRegistry::Placement TextureRegistry::PlacementOf(TextureId id) const
{
    // Page ids end here too, as they lie beyond the registered textures, and are drawn as
    // themselves.
    if (id == 0 || id > m_Textures.size() || m_Textures[id - 1].page == 0)
        return {};
    const Texture& t = m_Textures[id - 1];
    const Texture& on = m_Pages[t.page - FirstPageId - 1];
    // Divided by the page's present size, so a placement is good only until the page grows. A
    // picture at y 128 has v0 0.5 on a page 256 high and 0.25 once it is 512 high.
    const float w = static_cast<float>(on.width), h = static_cast<float>(on.height);
    Placement p;
    p.page = t.page;
    p.u0 = static_cast<float>(t.onPage.x) / w;
    p.v0 = static_cast<float>(t.onPage.y) / h;
    p.du = static_cast<float>(t.onPage.width) / w;
    p.dv = static_cast<float>(t.onPage.height) / h;
    return p;
}

bool TextureRegistry::RegionsSince(TextureId id, std::uint32_t revision, std::vector<Region>* out) const
{
    const Texture* t = Peek(id);
    // A revision newer than the texture's own, as may be held from before a Clear, also asks for
    // the whole texture. An equal one succeeds and adds nothing.
    if (t == nullptr || t->external || revision < t->regionsFrom || revision > t->revision)
        return false;
    // With regionsFrom 5 and changes 6, 7 and 8, a holder of revision 6 gets the last two.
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
    const Texture* t = Peek(id);
    if (t == nullptr)
        return id;
    TextureId best = id;
    for (TextureId version : t->smaller) {
        const Texture* v = Peek(version);
        // Stopping here relies on the list running from largest to smallest. For versions 128, 64
        // and 32 wide and 50 pixels asked, 64 is the last to pass. An unknown id ends the search
        // as well.
        if (v == nullptr || static_cast<float>(v->width) < pixels)
            break;
        best = version;
    }
    return best;
}

const TextureRegistry::Texture* TextureRegistry::Get(TextureId id) const
{
    const Texture* t = Peek(id);
    // Painting fills the texture in place, so the pointer from Peek still holds after it.
    if (t == nullptr || m_Waiting == 0)
        return t;
    if (id > FirstPageId)
        PaintPage(id);
    else
        PaintWaiting(id);
    return t;
}

const TextureRegistry::Texture* TextureRegistry::Peek(TextureId id) const
{
    // Page ids begin one above FirstPageId, so the first page is at index 0.
    if (id > FirstPageId && id - FirstPageId <= m_Pages.size())
        return &m_Pages[id - FirstPageId - 1];
    if (id == 0 || id > m_Textures.size())
        return nullptr;
    return &m_Textures[id - 1];
}

TextureId TextureRegistry::Find(std::string_view name) const
{
    // Compares names one by one and leaves out pages, so a page's name does not lead to its id.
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

void TextureRegistry::Clear()
{
    m_Textures.clear();
    m_Pages.clear();
    m_Packers.clear();
    // The waiting painters went with their textures. The painted and misfit counts are running
    // totals and stay. Ids start from 1 again, so an id kept from before may name another texture.
    m_Waiting = 0;
}

Sprite TextureRegistry::MakeSprite(TextureId id) const
{
    const Texture* t = Peek(id);
    if (t == nullptr)
        return {};
    return MakeSprite(id, 0, 0, t->width, t->height);
}

Sprite TextureRegistry::MakeSprite(TextureId id, int x, int y, int width, int height) const
{
    const Texture* t = Peek(id);
    if (t == nullptr || t->width <= 0 || t->height <= 0)
        return {};
    Sprite s;
    s.texture = id;
    // Coordinates are fractions of the picture itself, even when it lies on a page; PlacementOf
    // gives the step from there to the page. In a texture 64 wide, x 16 and width 16 give 0.25 to
    // 0.5. The rectangle is not clamped to the picture.
    s.u0 = static_cast<float>(x) / static_cast<float>(t->width);
    s.v0 = static_cast<float>(y) / static_cast<float>(t->height);
    s.u1 = static_cast<float>(x + width) / static_cast<float>(t->width);
    s.v1 = static_cast<float>(y + height) / static_cast<float>(t->height);
    s.width = static_cast<float>(width);
    s.height = static_cast<float>(height);
    return s;
}

} // namespace Engine

#pragma once
// The textures the game draws with, by id. Code fills it with generated pictures (RGBA8
// pixel buffers, straight alpha, rows from the top: byte order R, G, B, A, which is
// SDL_PIXELFORMAT_RGBA32); a backend may also reserve ids for textures it makes itself (the
// glyph atlas). Every change raises the texture's revision, so a backend re-uploads a texture
// when the revision it holds is older; the rectangles replaced since the texture was last
// replaced whole are kept (the latest MostRegions of them), so that a backend holding a
// recent revision sends only those (see TextureUploads). Id 0 is never used: it means "no
// texture".
// The generated art (every name under AtlasPrefix, "art/...") is also packed, as it is
// registered, onto shared atlas pages, each picture with its edge pixels extruded around it
// so that filtering and sliced panels sample no neighbour: the picture keeps its id, name and
// pixels, and a draw list that uses the registry draws it from its page (Placement), so the
// backend batches every picture of a page in one command. Pages are the registry's own: they have ids of their own (Get answers for them) but are not
// among Ids() or Count(), and a picture registered again at its size keeps its place.
// A texture may be added with a painter instead of its pixels (AddPainted): it has its size,
// id, revision and place on a page at once, and its pixels are painted the first time they
// are read (Get of the texture or of its page), so that a run that never draws (the
// headless simulator and scripts without screenshots) never paints them, and a window paints
// them as it first draws. Peek answers without painting.
// Each runtime owns one (Shared() is the current runtime's); it outlives the runtime's scenes
// and goes with the runtime.
#include "ShelfPacker.h"
#include "Sprite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TextureRegistry {
public:
    // A rectangle of a texture's pixels, x, y from the top left.
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
    };
    struct RegionChange {
        std::uint32_t revision = 0; // the texture's revision once it was written
        Region region;
    };
    static constexpr std::size_t MostRegions = 256;
    // Paints a texture's pixels: width * height * 4 bytes, as Add takes them.
    using Painter = std::function<std::vector<std::uint8_t>()>;

    struct Texture {
        std::string name;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba; // width * height * 4 bytes; empty for an external texture
        std::uint32_t revision = 0;
        bool external = false; // made and uploaded by the backend itself
        // The rectangles replaced after revision `regionsFrom`, oldest first: a backend that
        // holds revision regionsFrom or later needs only those newer than its own.
        std::uint32_t regionsFrom = 0;
        std::vector<RegionChange> regions;
        std::vector<TextureId> smaller; // see SetSmallerVersions
        // Where the picture lies on an atlas page (0: on none), its own pixels without the
        // extruded edge around them.
        TextureId page = 0;
        Region onPage;
        Painter paint; // set while its pixels are still to be painted (rgba is empty then)
    };

    // How a texture's triangles are drawn: from `page`, with texture coordinates u, v of the
    // picture becoming (u0 + u * du, v0 + v * dv) of the page.
    struct Placement {
        TextureId page = 0; // 0: draw the texture itself
        float u0 = 0.0f, v0 = 0.0f, du = 1.0f, dv = 1.0f;
    };

    static constexpr std::string_view AtlasPrefix = "art/";
    static constexpr int PageWidth = 1024;
    static constexpr int FirstPageHeight = 256;
    static constexpr int MostPageHeight = 1024;
    // Edge pixels repeated around every picture on a page.
    static constexpr int Padding = 2;
    // Page ids start above this; ids of registered textures stay below it.
    static constexpr TextureId FirstPageId = 0x40000000u;

    // The current runtime's registry (a current runtime is needed).
    static TextureRegistry& Shared();

    // Adds a texture, or replaces the pixels of the one already registered under that name
    // (same id, higher revision). Returns 0 when the buffer does not match the size.
    TextureId Add(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    // Adds a texture (or replaces the one of that name) whose pixels `paint` makes when they
    // are first read. Returns 0 for an empty size or no painter.
    TextureId AddPainted(std::string name, int width, int height, Painter paint);
    // Reserves an id for a texture the backend creates and draws itself.
    TextureId AddExternal(std::string name, int width, int height);
    // Replaces the pixels of a texture; false for an unknown id or a wrong buffer size.
    bool Update(TextureId id, int width, int height, std::vector<std::uint8_t> rgba);
    // Replaces the pixels of a rectangle of a texture (x, y from the top left) from rows of
    // `pitch` bytes, leaving the rest as it is; false for an unknown id or a rectangle that
    // does not lie inside the texture.
    bool UpdateRegion(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba, int pitch);

    // The rectangles replaced after `revision`, appended to *out; false when the texture
    // changed otherwise since (or so long ago that the rectangles are no longer known), and
    // must then be sent whole.
    bool RegionsSince(TextureId id, std::uint32_t revision, std::vector<Region>* out) const;

    // Where the triangles of `id` are drawn from.
    Placement PlacementOf(TextureId id) const;
    std::size_t PageCount() const { return m_Pages.size(); }
    TextureId PageId(std::size_t index) const { return FirstPageId + static_cast<TextureId>(index) + 1; }

    // The texture with its pixels, painted now if they were still to be painted (a page:
    // with every picture on it painted).
    const Texture* Get(TextureId id) const;
    // The texture as it is, without painting it: its name, size, revision and place (its
    // rgba empty while it is still to be painted).
    const Texture* Peek(TextureId id) const;
    // How many textures were painted on first reading so far, and how many wait for it.
    std::size_t paintedOnReading() const { return m_Painted; }
    std::size_t waitingToBePainted() const { return m_Waiting; }
    // Of those painted, how many came out at another size than they were registered with
    // (cut or padded with transparent pixels to it): a painter that does not keep its word.
    std::size_t paintedAtAnotherSize() const { return m_Misfits; }
    TextureId Find(std::string_view name) const;
    // Every id in use, in the order they were added.
    std::vector<TextureId> Ids() const;
    std::size_t Count() const { return m_Textures.size(); }
    void Clear();

    // Smaller pictures of a texture (each of the whole picture, largest first), for drawing it
    // at sizes of few pixels; and the one to draw it `pixels` wide with: the smallest at least
    // that wide, else the texture itself.
    void SetSmallerVersions(TextureId id, std::vector<TextureId> smaller);
    TextureId VersionFor(TextureId id, float pixels) const;

    // A sprite of the whole texture, or of a pixel region of it (x, y from the top left).
    Sprite MakeSprite(TextureId id) const;
    Sprite MakeSprite(TextureId id, int x, int y, int width, int height) const;

private:
    // Puts a packed picture's pixels (with its extruded edge) on its page, finding it a place
    // first when it has none of its size.
    void PlaceOnPage(TextureId id);
    void Replaced(TextureId id, int width, int height);
    // Copies a picture onto its page with its extruded edge; `noted`: as a change of the page.
    static void WritePixels(Texture& page, int x, int y, int width, int height, const std::uint8_t* rgba, int pitch,
                            bool noted);
    std::size_t OpenPage();
    static void NoteRegion(Texture& texture, Region region);
    // Paints a texture that waits for it (and writes it onto its page), or every one waiting
    // on a page. Reading pixels changes nothing anyone can tell apart, hence const.
    void PaintWaiting(TextureId id) const;
    void PaintPage(TextureId page) const;
    void StopWaiting(Texture& texture);

    mutable std::vector<Texture> m_Textures; // id - 1
    mutable std::vector<Texture> m_Pages;    // id - FirstPageId - 1
    std::vector<ShelfPacker> m_Packers; // one a page
    mutable std::size_t m_Painted = 0;
    mutable std::size_t m_Waiting = 0;
    mutable std::size_t m_Misfits = 0;
};

} // namespace Engine

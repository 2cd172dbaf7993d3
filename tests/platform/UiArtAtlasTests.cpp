// The atlas pages of the generated art: pictures of any size packed apart with their edges
// extruded, drawn from their page with the pixels they showed as textures of their own, and
// kept in place when the art is registered again.
#include "UiTestSupport.h"

#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/Painter.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/TextureUploads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using Region = TextureRegistry::Region;

// A picture whose every pixel differs from its neighbours, so a misplaced copy shows.
std::vector<std::uint8_t> Pattern(int width, int height, int seed)
{
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            p[0] = static_cast<std::uint8_t>(x * 7 + seed);
            p[1] = static_cast<std::uint8_t>(y * 13 + seed);
            p[2] = static_cast<std::uint8_t>(x * y + seed);
            p[3] = static_cast<std::uint8_t>(255 - seed);
        }
    return rgba;
}

const std::uint8_t* PixelOf(const TextureRegistry::Texture& t, int x, int y)
{
    return t.rgba.data() + (static_cast<std::size_t>(y) * t.width + x) * 4;
}

Region Padded(const Region& r)
{
    const int p = TextureRegistry::Padding;
    return {r.x - p, r.y - p, r.width + 2 * p, r.height + 2 * p};
}

bool Overlap(const Region& a, const Region& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(UiArtAtlas, PicturesOfOddSizesPackApartWithTheirEdgesRepeatedAround)
{
    struct Size {
        int width, height;
    };
    // Slivers, odd sizes, the art's own sizes and more than one page holds.
    const Size sizes[] = {{1, 1},    {3, 7},     {128, 128}, {111, 96}, {112, 96}, {1000, 5}, {5, 1000},
                          {1020, 3}, {64, 64},   {129, 31},  {2, 300},  {500, 400}, {700, 500}, {33, 1},
                          {128, 64}, {600, 600}, {17, 250},  {1, 1020}, {32, 32},  {256, 9}};
    TextureRegistry registry;
    std::vector<TextureId> ids;
    for (std::size_t i = 0; i < std::size(sizes); ++i)
        ids.push_back(registry.Add("art/odd" + std::to_string(i), sizes[i].width, sizes[i].height,
                                   Pattern(sizes[i].width, sizes[i].height, static_cast<int>(i))));
    EXPECT_EQ(registry.Count(), std::size(sizes)); // the pages are not among the textures
    EXPECT_GE(registry.PageCount(), 2u);

    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        const TextureRegistry::Texture& t = *registry.Get(ids[i]);
        ASSERT_NE(t.page, 0u);
        const TextureRegistry::Texture& page = *registry.Get(t.page);
        EXPECT_EQ(t.onPage.width, sizes[i].width);
        EXPECT_EQ(t.onPage.height, sizes[i].height);
        const Region around = Padded(t.onPage);
        EXPECT_GE(around.x, 0);
        EXPECT_GE(around.y, 0);
        EXPECT_LE(around.x + around.width, page.width);
        EXPECT_LE(around.y + around.height, page.height);
        for (std::size_t j = 0; j < i; ++j) {
            const TextureRegistry::Texture& other = *registry.Get(ids[j]);
            if (other.page == t.page) {
                EXPECT_FALSE(Overlap(around, Padded(other.onPage))) << "overlaps picture " << j;
            }
        }
        // Every pixel of the picture and its padding is the picture's nearest pixel.
        bool same = true;
        for (int y = around.y; y < around.y + around.height && same; ++y)
            for (int x = around.x; x < around.x + around.width && same; ++x) {
                const int sx = std::clamp(x - t.onPage.x, 0, t.width - 1);
                const int sy = std::clamp(y - t.onPage.y, 0, t.height - 1);
                same = std::equal(PixelOf(page, x, y), PixelOf(page, x, y) + 4, PixelOf(t, sx, sy));
            }
        EXPECT_TRUE(same);
        // Drawn from its page at exactly its pixels.
        const TextureRegistry::Placement placement = registry.PlacementOf(ids[i]);
        EXPECT_EQ(placement.page, t.page);
        EXPECT_FLOAT_EQ(placement.u0 * static_cast<float>(page.width), static_cast<float>(t.onPage.x));
        EXPECT_FLOAT_EQ(placement.dv * static_cast<float>(page.height), static_cast<float>(sizes[i].height));
    }

    // Too large for a page, or not art: drawn by itself.
    const TextureId large = registry.Add("art/large", 1100, 2, Pattern(1100, 2, 1));
    const TextureId glyphs = registry.Add("glyph-page", 8, 8, Pattern(8, 8, 2));
    EXPECT_EQ(registry.PlacementOf(large).page, 0u);
    EXPECT_EQ(registry.PlacementOf(glyphs).page, 0u);
    EXPECT_EQ(registry.PlacementOf(0).page, 0u);
}

// The art drawn with SDL's software renderer on a memory surface, as headless screenshots are.
class SoftwareCanvas {
public:
    static constexpr int Width = 400, Height = 300;
    SoftwareCanvas()
    {
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32, SDL_PIXELFORMAT_RGBA32);
        if (m_Surface != nullptr)
            m_Sdl = SDL_CreateSoftwareRenderer(m_Surface);
    }
    ~SoftwareCanvas()
    {
        if (m_Sdl != nullptr)
            SDL_DestroyRenderer(m_Sdl);
        if (m_Surface != nullptr)
            SDL_FreeSurface(m_Surface);
    }
    bool ok() const { return m_Sdl != nullptr; }
    // The pixels of the list drawn over grey, rows from the top.
    std::vector<std::uint8_t> Draw(DrawList& list)
    {
        list.clearColor = {0.3f, 0.35f, 0.4f, 1.0f};
        SdlRenderer renderer(m_Sdl);
        renderer.Draw(list);
        m_DrawCalls = renderer.DrawCallsLastFrame();
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(Width) * Height * 4);
        SDL_RenderReadPixels(m_Sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), Width * 4);
        return pixels;
    }
    std::size_t drawCalls() const { return m_DrawCalls; }

private:
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Sdl = nullptr;
    std::size_t m_DrawCalls = 0;
};

TEST(UiArtAtlas, PicturesDrawnFromThePageShowThePixelsTheyShowedAlone)
{
    TestSupport::UiFixture ui;
    TextureRegistry& registry = TextureRegistry::Shared();
    const ProceduralArt::Sprites art = ProceduralArt::RegisterAll(registry);
    SoftwareCanvas canvas;
    ASSERT_TRUE(canvas.ok()) << SDL_GetError();

    struct Case {
        const char* what;
        Sprite sprite;
        Rect rect; // window pixels, y up from the bottom of the canvas
        bool sliced;
        float unitsPerPixel;
    };
    Sprite flipped = art.gem;
    std::swap(flipped.u0, flipped.u1);
    Sprite half = registry.MakeSprite(art.star.texture, 0, 64, 128, 64); // its lower half
    const Case cases[] = {
        {"a ball at its size", art.ball, {10, 10, 128, 128}, false, 1},
        {"a ball shrunk", art.ball, {150, 10, 37, 37}, false, 1},
        {"a coin enlarged", art.coin, {200, 60, 190, 190}, false, 1},
        {"a flipped gem", flipped, {10, 150, 90, 90}, false, 1},
        {"half a star", half, {110, 150, 80, 40}, false, 1},
        {"a sliced panel keeps its corners", art.panel, {20, 20, 360, 140}, true, 1},
        {"a sliced panel at half its corners", art.panel, {40, 180, 300, 100}, true, 2},
        {"a sliced block stretched thin", art.block, {30, 30, 330, 44}, true, 1},
        {"a hexagon", art.hexagon, {250, 10, 111, 96}, false, 1},
    };
    const Affine2D toWindow{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, static_cast<float>(SoftwareCanvas::Height)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh mesh;
        if (c.sliced)
            ImageMesh::Sliced(mesh, c.rect, c.sprite, c.unitsPerPixel);
        else
            ImageMesh::Simple(mesh, c.rect, c.sprite);
        auto draw = [&](const TextureRegistry* from) {
            DrawList list;
            list.UseTextures(from);
            Painter painter(list, toWindow, ClipRect{}, 1.0f);
            painter.Draw(c.sprite.texture, mesh, {1.0f, 0.9f, 0.8f, 0.95f});
            EXPECT_EQ(list.commands().size(), 1u);
            EXPECT_EQ(list.commands()[0].texture, from != nullptr ? registry.Get(c.sprite.texture)->page : c.sprite.texture);
            return canvas.Draw(list);
        };
        const std::vector<std::uint8_t> alone = draw(nullptr);
        const std::vector<std::uint8_t> fromPage = draw(&registry);
        int largest = 0, differing = 0, shown = 0;
        for (std::size_t i = 0; i < alone.size(); i += 4) {
            int d = 0;
            for (std::size_t k = 0; k < 3; ++k)
                d = std::max(d, std::abs(alone[i + k] - fromPage[i + k]));
            largest = std::max(largest, d);
            differing += d > 0;
            shown += alone[i] != 77 || alone[i + 1] != 89; // not the grey behind
        }
        EXPECT_GT(shown, 100);
        EXPECT_EQ(largest, 0) << differing << " pixels differ";
    }
}

TEST(UiArtAtlas, ArtRegisteredAgainKeepsItsPlacesOnThePage)
{
    TestSupport::UiFixture ui;
    TextureRegistry& registry = TextureRegistry::Shared();
    const ProceduralArt::Sprites first = ProceduralArt::RegisterAll(registry);
    const std::size_t pages = registry.PageCount();
    ASSERT_EQ(pages, 1u); // all the art on one page
    const TextureRegistry::Texture before = *registry.Get(registry.PageId(0));
    std::vector<std::pair<TextureId, Region>> places;
    for (TextureId id : registry.Ids()) {
        ASSERT_EQ(registry.Get(id)->page, registry.PageId(0)) << registry.Get(id)->name;
        places.emplace_back(id, registry.Get(id)->onPage);
    }
    TextureUploads uploads;
    EXPECT_EQ(uploads.Check(registry, registry.PageId(0)), TextureUploads::Need::Whole);

    // A scene reload: the pictures are there and stay as they are.
    ProceduralArt::Ensure(registry);
    EXPECT_EQ(uploads.Check(registry, registry.PageId(0)), TextureUploads::Need::Nothing);
    // Painted again: same places, same page, the same pixels; only their rectangles go up.
    const ProceduralArt::Sprites again = ProceduralArt::RegisterAll(registry);
    EXPECT_EQ(again.panel, first.panel);
    EXPECT_EQ(registry.PageCount(), pages);
    for (const auto& [id, place] : places) {
        const Region now = registry.Get(id)->onPage;
        EXPECT_TRUE(now.x == place.x && now.y == place.y && now.width == place.width && now.height == place.height)
            << registry.Get(id)->name;
    }
    const TextureRegistry::Texture& after = *registry.Get(registry.PageId(0));
    EXPECT_EQ(after.height, before.height);
    EXPECT_EQ(after.rgba, before.rgba);
    EXPECT_EQ(uploads.Check(registry, registry.PageId(0)), TextureUploads::Need::Regions);
    EXPECT_EQ(uploads.counts().wholeAgain, 0u);
}

// Pictures given a painter instead of their pixels: known at once by size, sprite and place
// on the page, painted only when their pixels or their page are first read, and then the
// same as pictures given their pixels, on the page too.
TEST(UiArtAtlas, PicturesGivenAPainterArePaintedWhenTheirPixelsAreFirstRead)
{
    TestSupport::UiFixture ui;
    TextureRegistry& registry = TextureRegistry::Shared();
    TextureRegistry eager; // the same pictures given their pixels
    int paints = 0;
    auto add = [&](const char* name, int width, int height, int seed) {
        eager.Add(name, width, height, Pattern(width, height, seed));
        return registry.AddPainted(name, width, height, [&paints, width, height, seed] {
            ++paints;
            return Pattern(width, height, seed);
        });
    };
    const TextureId a = add("art/a", 30, 20, 1);
    const TextureId b = add("art/b", 17, 40, 2);
    const TextureId loose = add("loose", 8, 8, 3); // not art: drawn by itself
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(registry.waitingToBePainted(), 3u);
    EXPECT_EQ(registry.Peek(a)->width, 30);
    EXPECT_TRUE(registry.Peek(a)->rgba.empty());
    EXPECT_EQ(registry.MakeSprite(b).width, 17.0f);
    EXPECT_EQ(registry.PlacementOf(a).page, registry.PageId(0));
    EXPECT_EQ(registry.VersionFor(a, 10.0f), a);
    EXPECT_EQ(paints, 0) << "nothing above reads pixels";

    EXPECT_EQ(registry.Get(loose)->rgba, Pattern(8, 8, 3));
    EXPECT_EQ(registry.Get(loose)->rgba, Pattern(8, 8, 3));
    EXPECT_EQ(paints, 1) << "painted once";
    TextureUploads uploads;
    EXPECT_EQ(uploads.Check(registry, registry.PageId(0)), TextureUploads::Need::Whole);
    EXPECT_EQ(paints, 3) << "reading the page paints every picture on it";
    EXPECT_EQ(registry.Get(registry.PageId(0))->rgba, eager.Get(eager.PageId(0))->rgba);
    EXPECT_EQ(registry.Get(a)->rgba, Pattern(30, 20, 1));

    // A picture added to a page a backend holds goes up as its rectangle, painted.
    add("art/c", 12, 12, 4);
    EXPECT_EQ(uploads.Check(registry, registry.PageId(0)), TextureUploads::Need::Regions);
    EXPECT_EQ(paints, 4);
    EXPECT_EQ(registry.Get(registry.PageId(0))->rgba, eager.Get(eager.PageId(0))->rgba);

    // Replaced before it was painted: its painter never runs.
    const TextureId d = registry.AddPainted("art/d", 10, 10, [&paints] { return ++paints, Pattern(10, 10, 5); });
    registry.Add("art/d", 10, 10, Pattern(10, 10, 6));
    EXPECT_EQ(registry.Get(d)->rgba, Pattern(10, 10, 6));
    EXPECT_EQ(paints, 4);
    EXPECT_EQ(registry.waitingToBePainted(), 0u);
    EXPECT_EQ(registry.paintedOnReading(), 4u);
}

} // namespace

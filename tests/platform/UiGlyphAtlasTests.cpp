// The glyph atlas never overwrites what the current frame draws from: full pages are
// recycled only when the frame has not used them, otherwise another page opens.
#include "platform/Runtime.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/TextureUploads.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {
constexpr int Side = 10; // every test glyph; with its border four fit on a 32-pixel page

// Places a glyph whose every byte is `shade`.
GlyphAtlas::Region PlaceShade(GlyphAtlas& atlas, std::uint8_t shade)
{
    const std::vector<std::uint8_t> pixels(Side * Side * 4, shade);
    const auto region = atlas.Place(Side, Side, pixels.data(), Side * 4);
    EXPECT_TRUE(region.has_value());
    return region.value_or(GlyphAtlas::Region{});
}

// Whether the page still holds the glyph of `shade`, border included.
bool Shows(const GlyphAtlas::Region& r, std::uint8_t shade)
{
    const TextureRegistry::Texture* t = TextureRegistry::Shared().Get(r.texture);
    if (t == nullptr || r.width != Side + 2 * GlyphAtlas::Border)
        return false;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const bool border = x == 0 || y == 0 || x == r.width - 1 || y == r.height - 1;
            const std::uint8_t want = border ? 0 : shade;
            for (int k = 0; k < 4; ++k)
                if (t->rgba[(static_cast<std::size_t>(r.y + y) * t->width + r.x + x) * 4 + k] != want)
                    return false;
        }
    return true;
}
} // namespace

TEST(UiGlyphAtlas, NothingTheFrameDrawsIsOverwritten)
{
    Runtime runtime; // whose texture registry holds the pages
    GlyphAtlas atlas("test-glyph-atlas", 32);
    std::vector<GlyphAtlas::Region> first;
    for (int i = 0; i < 12; ++i)
        first.push_back(PlaceShade(atlas, static_cast<std::uint8_t>(10 + i)));
    // Three full pages in one frame: more than are kept, but nothing could be recycled.
    EXPECT_EQ(atlas.PageCount(), 3u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(atlas.Holds(first[i])) << i;
        EXPECT_TRUE(Shows(first[i], static_cast<std::uint8_t>(10 + i))) << i;
    }

    // The next frame draws only the glyphs of the last page: new glyphs go onto the pages
    // it does not draw from, the oldest first, and only then onto a new page.
    atlas.BeginFrame();
    for (int i = 8; i < 12; ++i)
        atlas.Use(first[i]);
    std::vector<GlyphAtlas::Region> second;
    for (int i = 0; i < 9; ++i)
        second.push_back(PlaceShade(atlas, static_cast<std::uint8_t>(100 + i)));
    EXPECT_EQ(second[0].page, first[0].page);
    EXPECT_EQ(second[4].page, first[4].page);
    EXPECT_EQ(atlas.PageCount(), 4u);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(atlas.Holds(first[i])) << i;
    for (int i = 8; i < 12; ++i) {
        EXPECT_TRUE(atlas.Holds(first[i])) << i;
        EXPECT_TRUE(Shows(first[i], static_cast<std::uint8_t>(10 + i))) << i;
    }
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(atlas.Holds(second[i])) << i;
        EXPECT_TRUE(Shows(second[i], static_cast<std::uint8_t>(100 + i))) << i;
    }

    // A picture larger than a page has no place.
    const std::vector<std::uint8_t> huge(40 * 40 * 4, 1);
    EXPECT_FALSE(atlas.Place(40, 40, huge.data(), 40 * 4).has_value());
}

TEST(UiGlyphAtlas, NewGlyphsGoUpAsTheirRectanglesAlone)
{
    // What a renderer sends of an atlas page: the page once whole, then only the rectangle of
    // each glyph placed since (never the whole page again), until the page is wiped.
    Runtime runtime; // whose texture registry holds the pages
    GlyphAtlas atlas("uploads-test", 64);
    TextureUploads uploads;
    const TextureRegistry& registry = TextureRegistry::Shared();
    const GlyphAtlas::Region first = PlaceShade(atlas, 10);
    EXPECT_EQ(uploads.Check(registry, first.texture), TextureUploads::Need::Whole);
    EXPECT_EQ(uploads.Check(registry, first.texture), TextureUploads::Need::Nothing);

    const GlyphAtlas::Region second = PlaceShade(atlas, 20);
    const GlyphAtlas::Region third = PlaceShade(atlas, 30);
    ASSERT_EQ(uploads.Check(registry, first.texture), TextureUploads::Need::Regions);
    ASSERT_EQ(uploads.regions().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const GlyphAtlas::Region& placed = i == 0 ? second : third;
        const TextureRegistry::Region& sent = uploads.regions()[i];
        EXPECT_EQ(sent.x, placed.x);
        EXPECT_EQ(sent.y, placed.y);
        EXPECT_EQ(sent.width, placed.width);
        EXPECT_EQ(sent.height, placed.height);
    }
    EXPECT_EQ(uploads.counts().whole, 1u);
    EXPECT_EQ(uploads.counts().wholeAgain, 0u);

    // Far behind (more rectangles than the page remembers): whole again, once.
    const TextureRegistry::Texture* page = registry.Get(first.texture);
    const std::vector<std::uint8_t> dot(4, 255);
    for (std::size_t i = 0; i <= TextureRegistry::MostRegions; ++i)
        TextureRegistry::Shared().UpdateRegion(first.texture, 0, 0, 1, 1, dot.data(), 4);
    EXPECT_EQ(uploads.Check(registry, first.texture), TextureUploads::Need::Whole);
    EXPECT_EQ(uploads.counts().wholeAgain, 1u);
    EXPECT_LE(page->regions.size(), TextureRegistry::MostRegions);
}

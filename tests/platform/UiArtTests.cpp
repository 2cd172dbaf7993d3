/*
 * Checks the pictures painted in code and the registry that holds them as textures. A table pairs
 * a painter with the size it must return, and one loop puts the whole table through the same pixel
 * checks. Further tests probe the block shapes at chosen pixels, the registration of the set, and
 * the registry's rules for ids and buffers. The registration test depends on its order: the
 * revision noted after the first call is what the two later calls are compared with.
 */
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;

namespace {

struct Picture {
    const char* name;
    // A function rather than a finished image, because the test paints the picture twice to
    // compare the results.
    std::function<RgbaImage()> paint;
    int width;
    int height;
};

const Picture kPictures[] = {
    {"ball", [] { return ProceduralArt::Ball(); }, 128, 128},
    {"block", [] { return ProceduralArt::Block(); }, 64, 64},
    {"panel", [] { return ProceduralArt::Panel(); }, 64, 64},
    {"glow", [] { return ProceduralArt::Glow(); }, 128, 128},
    {"coin", [] { return ProceduralArt::Coin(); }, 128, 128},
    {"gem", [] { return ProceduralArt::Gem(); }, 128, 128},
    {"star", [] { return ProceduralArt::Star(); }, 128, 128},
    {"critical", [] { return ProceduralArt::CriticalStrike(); }, 128, 128},
    {"info", [] { return ProceduralArt::Info(); }, 128, 128},
    {"level", [] { return ProceduralArt::Level(); }, 128, 128},
    {"inventory", [] { return ProceduralArt::Inventory(); }, 128, 128},
    {"tick", [] { return ProceduralArt::Tick(); }, 128, 128},
    {"rectangle", [] { return ProceduralArt::Rectangle(); }, 128, 64},
    {"triangle", [] { return ProceduralArt::Triangle(); }, 112, 96},
    {"hexagon", [] { return ProceduralArt::Hexagon(); }, 111, 96},
    {"flame", [] { return ProceduralArt::Flame(); }, 128, 128},
    {"snowflake", [] { return ProceduralArt::Snowflake(); }, 128, 128},
};

TEST(UiArt, ShapesAreSolidInsideClearOutsideAndSmoothAtTheEdge)
{
    for (const Picture& p : kPictures) {
        const RgbaImage img = p.paint();
        // The size is asserted, not just expected: the loops below read pixels by the table's
        // width and height, and a smaller image would be read outside its bounds.
        ASSERT_EQ(img.width(), p.width) << p.name;
        ASSERT_EQ(img.height(), p.height) << p.name;
        // The middle pixel must be nearly opaque, so a picture with a hole in its centre does not
        // fit this table.
        EXPECT_GT(img.At(p.width / 2, p.height / 2).a, 0.9f) << p.name;
        EXPECT_EQ(img.At(0, 0).a, 0.0f) << p.name;
        int partial = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const float a = img.At(x, y).a;
                // The condition covers both comparisons, so a pixel counts when its alpha lies
                // strictly between 0.02 and 0.98.
                partial += a > 0.02f && a < 0.98f ? 1 : 0;
            }
        // The bar grows with the picture: a height of 128 needs at least 65 partly covered pixels,
        // a height of 64 at least 33.
        EXPECT_GT(partial, p.height / 2) << p.name << ": edges should be anti-aliased";
        EXPECT_EQ(img.ToRgba8(), p.paint().ToRgba8()) << p.name << ": painting is deterministic";
    }
}

// A block picture covers its frame the way its collider covers its block: the rectangle
// and hexagon reach their sides, the triangle its base corners and apex but not its top
// corners.
TEST(UiArt, BlockShapesFillTheirFrameLikeTheirColliders)
{
    const RgbaImage triangle = ProceduralArt::Triangle();
    const int w = triangle.width(), h = triangle.height();
    // Rows count down from the top, so row 7 is near the apex and row h - 5 near the base.
    EXPECT_GT(triangle.At(w / 2, 7).a, 0.5f) << "apex";
    EXPECT_GT(triangle.At(10, h - 5).a, 0.5f) << "base corner";
    EXPECT_EQ(triangle.At(6, 6).a, 0.0f) << "beside the apex";
    const RgbaImage hexagon = ProceduralArt::Hexagon();
    EXPECT_GT(hexagon.At(5, hexagon.height() / 2).a, 0.5f) << "side corner";
    EXPECT_EQ(hexagon.At(4, 4).a, 0.0f) << "cut corner";
    const RgbaImage rectangle = ProceduralArt::Rectangle();
    EXPECT_GT(rectangle.At(4, rectangle.height() / 2).a, 0.5f);
}

TEST(UiArt, RegistersEveryPictureOnceByName)
{
    TextureRegistry registry;
    const ProceduralArt::Sprites first = ProceduralArt::RegisterAll(registry);
    // Seventeen pictures, and the ball's two smaller versions.
    EXPECT_EQ(registry.Count(), 17u + 2u);
    // These two are the extra entries in the count above; the ball's own texture refers to them.
    EXPECT_EQ(registry.Get(first.ball.texture)->smaller.size(), 2u);
    EXPECT_EQ(registry.Find("art/coin"), first.coin.texture);
    EXPECT_EQ(first.block.width, 64.0f);
    EXPECT_EQ(first.block.borderLeft, ProceduralArt::BlockBorder);
    EXPECT_FALSE(first.coin.HasBorder());
    // Kept as a value, since painting again raises the number stored in the registry.
    const std::uint32_t revision = registry.Get(first.coin.texture)->revision;

    const ProceduralArt::Sprites kept = ProceduralArt::Ensure(registry);
    EXPECT_EQ(kept.block, first.block);
    EXPECT_EQ(registry.Get(kept.coin.texture)->revision, revision); // not painted again

    // Unlike Ensure, this paints again, but under the same names: the ids and the count stay and
    // the revision rises.
    const ProceduralArt::Sprites again = ProceduralArt::RegisterAll(registry);
    EXPECT_EQ(registry.Count(), 17u + 2u);
    EXPECT_EQ(again.coin, first.coin);
    EXPECT_GT(registry.Get(again.coin.texture)->revision, revision);
}

TEST(UiTextures, RegistryKeepsIdsAndRefusesBadBuffers)
{
    TextureRegistry registry;
    // A 2 x 2 picture at four bytes a pixel needs 16 bytes. The refused call returns 0 and uses up
    // no id, which is why the next texture gets 1.
    EXPECT_EQ(registry.Add("bad", 2, 2, std::vector<std::uint8_t>(3)), 0u);
    const TextureId a = registry.Add("a", 2, 1, std::vector<std::uint8_t>(8, 255));
    const TextureId glyphs = registry.AddExternal("glyphs", 512, 512);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(glyphs, 2u);
    EXPECT_TRUE(registry.Get(glyphs)->external);
    EXPECT_EQ(registry.Get(0), nullptr);
    // The right-hand pixel of a texture two pixels wide, so u runs from 1/2 to 2/2.
    const Sprite half = registry.MakeSprite(a, 1, 0, 1, 1);
    EXPECT_FLOAT_EQ(half.u0, 0.5f);
    EXPECT_FLOAT_EQ(half.u1, 1.0f);
    // 3 x 3 pixels would need 36 bytes; a buffer of 4 is refused here too.
    EXPECT_FALSE(registry.Update(a, 3, 3, std::vector<std::uint8_t>(4)));
}

} // namespace

#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;

namespace {

struct Picture {
    const char* name;
    std::function<RgbaImage()> paint;
    int size;
};

const Picture kPictures[] = {
    {"ball", [] { return ProceduralArt::Ball(); }, 128},
    {"block", [] { return ProceduralArt::Block(); }, 64},
    {"panel", [] { return ProceduralArt::Panel(); }, 64},
    {"glow", [] { return ProceduralArt::Glow(); }, 128},
    {"coin", [] { return ProceduralArt::Coin(); }, 128},
    {"gem", [] { return ProceduralArt::Gem(); }, 128},
    {"star", [] { return ProceduralArt::Star(); }, 128},
    {"critical", [] { return ProceduralArt::CriticalStrike(); }, 128},
    {"info", [] { return ProceduralArt::Info(); }, 128},
    {"level", [] { return ProceduralArt::Level(); }, 128},
    {"inventory", [] { return ProceduralArt::Inventory(); }, 128},
    {"tick", [] { return ProceduralArt::Tick(); }, 128},
};

TEST(UiArt, ShapesAreSolidInsideClearOutsideAndSmoothAtTheEdge)
{
    for (const Picture& p : kPictures) {
        const RgbaImage img = p.paint();
        ASSERT_EQ(img.width(), p.size) << p.name;
        ASSERT_EQ(img.height(), p.size) << p.name;
        EXPECT_GT(img.At(p.size / 2, p.size / 2).a, 0.9f) << p.name;
        EXPECT_EQ(img.At(0, 0).a, 0.0f) << p.name;
        int partial = 0;
        for (int y = 0; y < p.size; ++y)
            for (int x = 0; x < p.size; ++x) {
                const float a = img.At(x, y).a;
                partial += a > 0.02f && a < 0.98f ? 1 : 0;
            }
        EXPECT_GT(partial, p.size / 2) << p.name << ": edges should be anti-aliased";
        EXPECT_EQ(img.ToRgba8(), p.paint().ToRgba8()) << p.name << ": painting is deterministic";
    }
}

TEST(UiArt, RegistersEveryPictureOnceByName)
{
    TextureRegistry registry;
    const ProceduralArt::Sprites first = ProceduralArt::RegisterAll(registry);
    EXPECT_EQ(registry.Count(), 12u);
    EXPECT_EQ(registry.Find("art/coin"), first.coin.texture);
    EXPECT_EQ(first.block.width, 64.0f);
    EXPECT_EQ(first.block.borderLeft, ProceduralArt::BlockBorder);
    EXPECT_FALSE(first.coin.HasBorder());
    const std::uint32_t revision = registry.Get(first.coin.texture)->revision;

    const ProceduralArt::Sprites kept = ProceduralArt::Ensure(registry);
    EXPECT_EQ(kept.block, first.block);
    EXPECT_EQ(registry.Get(kept.coin.texture)->revision, revision); // not painted again

    const ProceduralArt::Sprites again = ProceduralArt::RegisterAll(registry);
    EXPECT_EQ(registry.Count(), 12u);
    EXPECT_EQ(again.coin, first.coin);
    EXPECT_GT(registry.Get(again.coin.texture)->revision, revision);
}

TEST(UiTextures, RegistryKeepsIdsAndRefusesBadBuffers)
{
    TextureRegistry registry;
    EXPECT_EQ(registry.Add("bad", 2, 2, std::vector<std::uint8_t>(3)), 0u);
    const TextureId a = registry.Add("a", 2, 1, std::vector<std::uint8_t>(8, 255));
    const TextureId glyphs = registry.AddExternal("glyphs", 512, 512);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(glyphs, 2u);
    EXPECT_TRUE(registry.Get(glyphs)->external);
    EXPECT_EQ(registry.Get(0), nullptr);
    const Sprite half = registry.MakeSprite(a, 1, 0, 1, 1);
    EXPECT_FLOAT_EQ(half.u0, 0.5f);
    EXPECT_FLOAT_EQ(half.u1, 1.0f);
    EXPECT_FALSE(registry.Update(a, 3, 3, std::vector<std::uint8_t>(4)));
}

} // namespace

// The card screen's generated pictures: the rarity frames differ by their shape, not only by
// their colour, and cover the edge of any card picture laid under them; every card picture
// and skill icon carries an emblem of its own; each is registered once under its name.
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr int c_Size = 128;

// The share of pixels at which `test` tells the two pictures apart.
double Differing(const RgbaImage& a, const RgbaImage& b, const std::function<bool(Color)>& test)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += test(a.At(x, y)) != test(b.At(x, y)) ? 1 : 0;
    return static_cast<double>(count) / (a.width() * a.height());
}

bool Opaque(Color c) { return c.a > 0.5f; }
// The light emblem on its darker ground.
bool Light(Color c) { return c.a > 0.5f && c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }

// Every pair of `pictures` differs in at least `share` of its pixels under `test`.
void ExpectPairwiseDifferent(const std::vector<std::string>& names, const std::vector<RgbaImage>& pictures,
                             const std::function<bool(Color)>& test, double share)
{
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(Differing(pictures[i], pictures[j], test), share) << names[i] << " and " << names[j] << " look alike";
}

} // namespace

TEST(CardArt, RarityFramesDifferInShapeAndLeaveTheCardPictureInSight)
{
    std::vector<std::string> names;
    std::vector<RgbaImage> frames;
    for (int rarity = 0; rarity < 4; ++rarity) {
        names.push_back("rarity " + std::to_string(rarity));
        frames.push_back(ProceduralArt::RarityFrame(rarity, c_Size));
        EXPECT_EQ(frames.back().At(c_Size / 2, c_Size / 2).a, 0.0f) << names.back() << ": the picture shows inside";
        EXPECT_EQ(frames.back().At(c_Size / 4, c_Size / 2).a, 0.0f) << names.back();
    }
    // Told apart by where there is frame at all, whatever its colour: 1 % of 128 x 128 is
    // about 160 pixels, a notch, a second border or a crown each cover far more.
    ExpectPairwiseDifferent(names, frames, Opaque, 0.01);
    EXPECT_EQ(ProceduralArt::RarityFrame(9, c_Size).ToRgba8(), frames[3].ToRgba8()) << "a rarity above the last is the last";
}

TEST(CardArt, AFrameCoversTheEdgeOfEveryCardPicture)
{
    std::vector<RgbaImage> frames;
    for (int rarity = 0; rarity < 4; ++rarity)
        frames.push_back(ProceduralArt::RarityFrame(rarity, c_Size));
    for (std::string_view name : ProceduralArt::CardArtNames()) {
        const RgbaImage picture = ProceduralArt::CardPicture(name, c_Size);
        for (int rarity = 0; rarity < 4; ++rarity) {
            const RgbaImage& frame = frames[static_cast<std::size_t>(rarity)];
            int showing = 0;
            for (int y = 0; y < c_Size; ++y)
                for (int x = 0; x < c_Size; ++x) {
                    const float a = picture.At(x, y).a;
                    const bool edge = a > 0.02f && a < 0.98f;
                    showing += edge && frame.At(x, y).a < 0.9f ? 1 : 0;
                }
            EXPECT_EQ(showing, 0) << name << " shows its edge beside the frame of rarity " << rarity;
        }
    }
}

TEST(CardArt, EveryCardPictureAndSkillIconCarriesAnEmblemOfItsOwn)
{
    struct Set {
        const char* what;
        const std::vector<std::string_view>& names;
        std::function<RgbaImage(std::string_view)> paint;
    };
    const Set sets[] = {
        {"card picture", ProceduralArt::CardArtNames(), [](std::string_view n) { return ProceduralArt::CardPicture(n, c_Size); }},
        {"skill icon", ProceduralArt::SkillIconNames(), [](std::string_view n) { return ProceduralArt::SkillIcon(n, c_Size); }},
    };
    for (const Set& set : sets) {
        SCOPED_TRACE(set.what);
        const RgbaImage bare = set.paint("no such name");
        std::vector<std::string> names;
        std::vector<RgbaImage> pictures;
        for (std::string_view name : set.names) {
            names.emplace_back(name);
            pictures.push_back(set.paint(name));
            EXPECT_GT(Differing(pictures.back(), bare, Light), 0.04) << name << " has next to no emblem";
            EXPECT_EQ(pictures.back().At(0, 0).a, 0.0f) << name;
        }
        ExpectPairwiseDifferent(names, pictures, Light, 0.02);
    }
}

TEST(CardArt, RegistersEachPictureOnceUnderItsName)
{
    TextureRegistry registry;
    const Sprite card = ProceduralArt::EnsureCardPicture(registry, "edge");
    const Sprite frame = ProceduralArt::EnsureRarityFrame(registry, 3);
    const Sprite icon = ProceduralArt::EnsureSkillIcon(registry, "meteor");
    EXPECT_EQ(registry.Find("art/card_edge"), card.texture);
    EXPECT_EQ(registry.Find("art/rarity_3"), frame.texture);
    EXPECT_EQ(registry.Find("art/skill_meteor"), icon.texture);
    EXPECT_EQ(card.width, static_cast<float>(c_Size));
    const std::uint32_t revision = registry.Get(card.texture)->revision;
    const std::size_t count = registry.Count();

    EXPECT_EQ(ProceduralArt::EnsureCardPicture(registry, "edge"), card);
    EXPECT_EQ(ProceduralArt::EnsureRarityFrame(registry, 7), frame) << "clamped to the last rarity";
    EXPECT_EQ(registry.Get(card.texture)->revision, revision) << "not painted again";
    EXPECT_EQ(registry.Count(), count);
}

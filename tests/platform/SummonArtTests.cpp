// The pictures of the summoned balls: each kind tells itself apart from the others in
// grey alone (lightness and coverage, as a player who cannot tell the colours apart sees
// them), and every name paints the same picture every time.
#include "platform/ui/ProceduralArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

using namespace Engine;

namespace {
// The mean difference of two pictures' grey (lightness times coverage), 0 to 1.
float GreyDifference(const RgbaImage& a, const RgbaImage& b)
{
    auto grey = [](Color c) { return (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * c.a; };
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::fabs(grey(a.At(x, y)) - grey(b.At(x, y)));
    return static_cast<float>(sum / (a.width() * a.height()));
}
} // namespace

TEST(SummonArt, EachSummonedBallLooksUnlikeTheOthersInGreyAlone)
{
    const std::string_view names[] = {"meteor", "black_hole", "swirl", "coin_face"};
    for (std::string_view name : names) {
        SCOPED_TRACE(std::string(name));
        const RgbaImage picture = ProceduralArt::SummonPicture(name, 64);
        EXPECT_EQ(picture.ToRgba8(), ProceduralArt::SummonPicture(name, 64).ToRgba8());
        EXPECT_EQ(picture.At(0, 0).a, 0.0f) << "clear in the corners, so the field shows round it";
        for (std::string_view other : names) {
            if (other == name)
                continue;
            SCOPED_TRACE(std::string(other));
            EXPECT_GT(GreyDifference(picture, ProceduralArt::SummonPicture(other, 64)), 0.05f);
        }
    }
}

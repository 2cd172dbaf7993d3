// The reading toolkit on its own: colours in their three spellings, what a bad colour says,
// and the convexity check of polygon obstacles.
#include "content/ContentErrors.h"
#include "content/ContentReader.h"
#include "content/ObstacleData.h"
#include "content/SpriteNames.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextureRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ColourCase {
    // A whole TOML document of one line, with the colour under the key c.
    const char* toml;
    Engine::Color expected;
};

struct BadColourCase {
    const char* toml;
    // The full message, place included.
    const char* problem;
};

struct PolygonCase {
    // Serves as the test's name, so letters, digits and underscores only.
    const char* what;
    // The corners in outline order, in either direction of turning; the last joins up with the
    // first.
    std::vector<Engine::Vector2> points;
    const char* problem; // empty: convex
};

// Each suite has a fixture of its own because the parameter types differ.
class ContentReaderColours : public testing::TestWithParam<ColourCase> {};
class ContentReaderBadColours : public testing::TestWithParam<BadColourCase> {};
class ContentPolygons : public testing::TestWithParam<PolygonCase> {};

} // namespace

TEST_P(ContentReaderColours, ReadAsWritten)
{
    const toml::table table = toml::parse(GetParam().toml);
    ContentErrors errors;
    // The name "t.toml" is only a label for the messages; the text has already been parsed.
    ContentReader reader(table, "t.toml", errors);
    const Engine::Color colour = reader.Color("c");
    EXPECT_TRUE(errors.Empty()) << testing::PrintToString(errors.Lines());
    // Compared channel by channel with a small tolerance, as a hex pair is a division: 0x12 is 18
    // / 255, about 0.0706.
    EXPECT_FLOAT_EQ(colour.r, GetParam().expected.r);
    EXPECT_FLOAT_EQ(colour.g, GetParam().expected.g);
    EXPECT_FLOAT_EQ(colour.b, GetParam().expected.b);
    EXPECT_FLOAT_EQ(colour.a, GetParam().expected.a);
}

// Covers both hex lengths, small letters, and lists with whole numbers. Without an alpha the
// colour is opaque, so it reads as 1.
INSTANTIATE_TEST_SUITE_P(Content, ContentReaderColours,
                         testing::Values(ColourCase{"c = \"#12142A\"", {0x12 / 255.0f, 0x14 / 255.0f, 0x2A / 255.0f, 1.0f}},
                                         ColourCase{"c = \"#ff000080\"", {1.0f, 0.0f, 0.0f, 128 / 255.0f}},
                                         ColourCase{"c = [0.33, 0.87, 1]", {0.33f, 0.87f, 1.0f, 1.0f}},
                                         ColourCase{"c = [0, 0, 0, 0]", {0.0f, 0.0f, 0.0f, 0.0f}}));

TEST_P(ContentReaderBadColours, SayWhatIsWrong)
{
    const toml::table table = toml::parse(GetParam().toml);
    ContentErrors errors;
    ContentReader reader(table, "t.toml", errors);
    // The returned colour is ignored; only the recorded problem counts.
    reader.Color("c");
    EXPECT_EQ(errors.Lines(), std::vector<std::string>{GetParam().problem});
}

// Column 5 is where the value starts behind "c = ". A bad list entry is reported at the entry
// itself, column 9 for c[1]. In the last case the stray key d brings no message, as only c is
// asked for.
INSTANTIATE_TEST_SUITE_P(
    Content, ContentReaderBadColours,
    testing::Values(BadColourCase{"c = \"#FFF\"", "t.toml:1:5: c must be \"#RRGGBB\" or \"#RRGGBBAA\", found \"#FFF\""},
                    BadColourCase{"c = \"12142A\"", "t.toml:1:5: c must be \"#RRGGBB\" or \"#RRGGBBAA\", found \"12142A\""},
                    BadColourCase{"c = [1, 0]", "t.toml:1:5: c must be [r, g, b] or [r, g, b, a], found a list of 2 values"},
                    BadColourCase{"c = [1, 2, 0]", "t.toml:1:9: c[1] must be in [0, 1], found 2"},
                    BadColourCase{"c = 5", "t.toml:1:5: c must be a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]), found 5"},
                    BadColourCase{"d = 5", "t.toml:1:1: missing required key 'c'"}));

TEST_P(ContentPolygons, AreConvexOrSayWhyNot)
{
    EXPECT_EQ(ObstacleData::ConvexityProblem(GetParam().points), GetParam().problem);
}

// The clockwise square shows that the direction of turning does not matter. In the dented shape
// the corner at (0, -0.5) turns against the others. The star turns the same way at all five
// corners, so comparing turns alone would pass it; it needs the check for a crossing outline.
INSTANTIATE_TEST_SUITE_P(
    Content, ContentPolygons,
    testing::Values(PolygonCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}, ""},
                    PolygonCase{"SquareClockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, ""},
                    PolygonCase{"Dented", {{-1, -1}, {1, -1}, {0, -0.5f}, {1, 1}, {-1, 1}}, "the outline bends inwards at points[2]"},
                    PolygonCase{"StraightCorner", {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, "points[1] lies on the straight line between its neighbours"},
                    PolygonCase{"RepeatedPoint", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, "points[2] repeats the point before it"},
                    PolygonCase{"Star", {{0, 1}, {0.588f, -0.809f}, {-0.951f, 0.309f}, {0.951f, 0.309f}, {-0.588f, -0.809f}},
                                "the outline crosses itself"}),
    [](const testing::TestParamInfo<PolygonCase>& test) { return std::string(test.param.what); });

TEST(ContentSpriteNames, AreThePicturesTheGamePaints)
{
    // A registry of its own, filled by Ensure alone.
    Engine::TextureRegistry registry;
    Engine::ProceduralArt::Ensure(registry);
    std::vector<std::string> painted;
    for (Engine::TextureId id : registry.Ids())
        if (registry.Get(id)->name.find('@') == std::string::npos) // not a smaller version of one
            painted.push_back(registry.Get(id)->name);
    std::vector<std::string> named;
    // Content names a picture without the "art/" that the registry's name carries.
    for (std::string_view name : SpriteNames::All())
        named.push_back("art/" + std::string(name));
    // The lists are compared in order, so a new picture must take the same place in
    // SpriteNames::All() as in the registry.
    EXPECT_EQ(painted, named);
}

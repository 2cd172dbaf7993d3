// The block shapes and palettes of content/blocks.toml, and the problems a broken file shows.
#include "content/BlockData.h"
#include "content/ColorData.h"
#include "content/ContentErrors.h"
#include "content/ContentLoader.h"
#include "content/ContentReader.h"

#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <filesystem>

namespace {
struct Read {
    std::vector<BlockData> shapes;
    std::vector<ColorData> palettes;
    std::vector<std::string> problems;
};

Read Parse(const toml::table& table)
{
    Read read;
    ContentErrors errors;
    ContentReader reader(table, "blocks.toml", errors);
    read.shapes = BlockData::ReadAll(reader);
    read.palettes = ColorData::ReadAll(reader);
    reader.RejectUnknownKeys();
    read.problems = errors.Lines();
    return read;
}
} // namespace

TEST(BlockContent, TheShippedShapesAndPalettesReadCleanly)
{
    const auto path = std::filesystem::path(ContentLoader::DefaultDirectory()) / "blocks.toml";
    const Read read = Parse(toml::parse_file(path.string()));
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    ASSERT_EQ(read.shapes.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(read.shapes[static_cast<std::size_t>(i)].ID, i);
    EXPECT_EQ(read.shapes[1].Name, "Rectangle");
    EXPECT_FLOAT_EQ(read.shapes[1].Size.x, 1.1f);
    ASSERT_FALSE(read.palettes.empty());
    for (const ColorData& palette : read.palettes)
        EXPECT_FALSE(palette.Colors.empty());
}

TEST(BlockContent, AShapeOutOfOrderOrWithAnUnknownPictureIsReported)
{
    const Read read = Parse(toml::parse(R"(
        [[shape]]
        id = 1
        name = "Square"
        life_base = 10
        life_per_level = 1
        coins_per_level = 1
        size = [1, 1]
        images = ["bricks"]
        [[palette]]
        name = "P"
        colors = [{ color = "#FF0000" }]
    )"));
    ASSERT_EQ(read.problems.size(), 3u);
    EXPECT_NE(read.problems[0].find("exactly 4 shapes"), std::string::npos) << read.problems[0];
    EXPECT_NE(read.problems[1].find("id must be 0"), std::string::npos) << read.problems[1];
    EXPECT_NE(read.problems[2].find("bricks"), std::string::npos) << read.problems[2];
}

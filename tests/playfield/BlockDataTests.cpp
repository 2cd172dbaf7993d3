// The block shapes, the supply's tuning and the palettes of content/blocks.toml, and the
// problems a broken file shows.
#include "content/BlockData.h"
#include "content/BlockSupplyData.h"
#include "content/ColorData.h"
#include "content/ContentErrors.h"
#include "content/ContentLoader.h"
#include "content/ContentReader.h"

#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <filesystem>
#include <map>

namespace {
// Holds what one blocks.toml yields: the parsed shapes, palettes and supply next to the problems
// found on the way. Parse fills it from any TOML table, so the shipped file and hand-made broken
// ones take the same path. File and With build those broken texts by changing one supply entry of
// a good file, and the tests compare the reported problems, often down to line and column.
struct Read {
    std::vector<BlockData> shapes;
    std::vector<ColorData> palettes;
    BlockSupplyData supply;
    std::vector<std::string> problems;
};

// RejectUnknownKeys follows the three reads, because a key counts as unknown when none of them has
// asked for it. Called earlier, it would report good keys too. The problems are copied out last,
// in the order they were found.
Read Parse(const toml::table& table)
{
    Read read;
    ContentErrors errors;
    ContentReader reader(table, "blocks.toml", errors);
    read.shapes = BlockData::ReadAll(reader);
    read.palettes = ColorData::ReadAll(reader);
    read.supply = BlockSupplyData::Read(reader);
    reader.RejectUnknownKeys();
    read.problems = errors.Lines();
    return read;
}

// Four good shapes and a palette, after the [supply] table of `supply` (key = value lines).
std::string File(const std::map<std::string, std::string>& supply)
{
    std::string text = "[supply]\n";
    for (const auto& [key, value] : supply)
        text += key + " = " + value + "\n";
    const char* names[] = {"Square", "Rectangle", "Triangle", "Hexagon"};
    // The ids count up from 0 because a shape's id must match its place in the file.
    for (int i = 0; i < 4; ++i)
        text += "[[shape]]\nid = " + std::to_string(i) + "\nname = \"" + names[i] +
                "\"\nlife_base = 2\nlife_per_level = 1\ncoins_per_level = 1\nsize = [0.6, 0.6]\nimages = [\"block\"]\n";
    return text + "[[palette]]\nname = \"P\"\ncolors = [{ color = \"#FF0000\" }]\n";
}

// Values are kept as text, so a case can put any TOML in their place.
const std::map<std::string, std::string> c_Supply = {
    {"basic_chance", "80"},     {"money_chance", "10"},     {"gold_weight", "3"},
    {"burning_weight", "2"},    {"frozen_weight", "5"},     {"coin_block_yield", "1"},
    {"money_multiplier", "4"},  {"frost_multiplier", "2"},  {"explosion_pool", "12"},
};

// Returns a changed copy and leaves c_Supply alone. An empty value removes the key, and a key not
// in the map is added: With("burn_weight", "2") keeps burning_weight and gives ten lines.
std::map<std::string, std::string> With(std::string key, std::string value)
{
    std::map<std::string, std::string> supply = c_Supply;
    if (value.empty())
        supply.erase(key);
    else
        supply[key] = value;
    return supply;
}
} // namespace

TEST(BlockContent, TheShippedShapesAndPalettesReadCleanly)
{
    const auto path = std::filesystem::path(ContentLoader::DefaultDirectory()) / "blocks.toml";
    const Read read = Parse(toml::parse_file(path.string()));
    // The streamed message is evaluated only when the check fails, so front() is called only on a
    // list that has an entry.
    EXPECT_TRUE(read.problems.empty()) << read.problems.front();
    // Stops the test here on a wrong count, since the loop and the checks on shape 1 index into
    // the list.
    ASSERT_EQ(read.shapes.size(), 4u);
    const char* pictures[] = {"block", "rectangle", "triangle", "hexagon"};
    for (int i = 0; i < 4; ++i) {
        const BlockData& shape = read.shapes[static_cast<std::size_t>(i)];
        EXPECT_EQ(shape.ID, i);
        // Real lives: a base ball breaks the first blocks in a handful of hits.
        EXPECT_GE(shape.LifeBase, 1.0f);
        EXPECT_LE(shape.LifeBase, 20.0f);
        EXPECT_GT(shape.LifeModifier, 0.0f);
        EXPECT_GT(shape.CoinValue, 0.0f);
        ASSERT_FALSE(shape.Images.empty());
        EXPECT_EQ(shape.Images.front(), pictures[i]);
    }
    EXPECT_EQ(read.shapes[1].Name, "Rectangle");
    EXPECT_FLOAT_EQ(read.shapes[1].Size.x, 1.1f);
    EXPECT_GE(read.palettes.size(), 6u);
    for (const ColorData& palette : read.palettes)
        EXPECT_GE(palette.Colors.size(), 3u) << palette.Name;
    // Every kind of the roll can come up, burning ones included.
    for (float weight : read.supply.RollWeights())
        EXPECT_GT(weight, 0.0f);
}

TEST(BlockContent, TheSupplysTuningIsReadInTheOrderOfTheKindRoll)
{
    const Read read = Parse(toml::parse(File(c_Supply)));
    ASSERT_TRUE(read.problems.empty()) << read.problems.front();
    // The five weights all differ, so two swapped fields would show. The order is basic, money,
    // gold, burning, frozen, not the alphabetical one of the text.
    EXPECT_EQ(read.supply.RollWeights(), (std::vector<float>{80, 10, 3, 2, 5}));
    EXPECT_FLOAT_EQ(read.supply.CoinBlockYield, 1.0f);
    EXPECT_FLOAT_EQ(read.supply.MoneyBlockMultiplier, 4.0f);
    EXPECT_FLOAT_EQ(read.supply.FrostMultiplier, 2.0f);
    EXPECT_EQ(read.supply.ExplosionCount, 12);
}

TEST(BlockContent, ASupplyThatCannotWorkSaysWhatIsWrongWhere)
{
    struct Case {
        std::map<std::string, std::string> supply;
        std::string problem;
    };
    // Each weight may be 0 by itself; only all five together leave nothing to roll.
    std::map<std::string, std::string> zeros = c_Supply;
    for (const char* key : {"basic_chance", "money_chance", "gold_weight", "burning_weight", "frozen_weight"})
        zeros[key] = "0";
    // A bad value is reported at the column where the value starts: "basic_chance = " takes 15
    // characters, so column 16. An unknown key is reported at its own start, column 1, and a
    // missing one at the table's header, 1:1.
    const Case cases[] = {
        {With("basic_chance", "-1"), "blocks.toml:2:16: supply: basic_chance must be >= 0, found -1"},
        {With("money_multiplier", "0.5"), "blocks.toml:10:20: supply: money_multiplier must be >= 1, found 0.5"},
        {With("frost_multiplier", "0.8"), "blocks.toml:6:20: supply: frost_multiplier must be >= 1, found 0.8"},
        {With("explosion_pool", "0"), "blocks.toml:5:18: supply: explosion_pool must be in [1, 1000], found 0"},
        {With("frozen_weight", ""), "blocks.toml:1:1: supply: missing required key 'frozen_weight'"},
        {With("burn_weight", "2"), "blocks.toml:3:1: supply: unknown key 'burn_weight'"},
        {zeros,
         "blocks.toml:2:16: supply: the kind weights (basic_chance, money_chance, gold_weight, burning_weight, "
         "frozen_weight) must not all be 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const Read read = Parse(toml::parse(File(c.supply)));
        // Exactly one problem: a single mistake must not bring follow-up reports, such as a
        // negative weight also failing the check on the sum.
        ASSERT_EQ(read.problems.size(), 1u) << testing::PrintToString(read.problems);
        EXPECT_EQ(read.problems[0], c.problem);
    }
    std::string without = File(c_Supply);
    // Cuts everything before the first shape, so the table is gone and not just empty. That gives
    // one problem, not one for each of its nine keys.
    without.erase(0, without.find("[[shape]]"));
    const Read read = Parse(toml::parse(without));
    ASSERT_EQ(read.problems.size(), 1u) << testing::PrintToString(read.problems);
    EXPECT_NE(read.problems[0].find("missing the [supply] table"), std::string::npos) << read.problems[0];
}

TEST(BlockContent, AShapeOutOfOrderOrWithAnUnknownPictureIsReported)
{
    // The supply is valid, with three weights at 0, so the problems come from the shape alone: one
    // shape where four are needed, id 1 in first place, and a picture name that is not known.
    const Read read = Parse(toml::parse(R"(
        [supply]
        basic_chance = 90
        money_chance = 5
        gold_weight = 0
        burning_weight = 0
        frozen_weight = 0
        coin_block_yield = 1
        money_multiplier = 5
        frost_multiplier = 1.5
        explosion_pool = 10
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
    // The checks go by position: the count is reported first, then the problems inside the shape.
    EXPECT_NE(read.problems[0].find("exactly 4 shapes"), std::string::npos) << read.problems[0];
    EXPECT_NE(read.problems[1].find("id must be 0"), std::string::npos) << read.problems[1];
    EXPECT_NE(read.problems[2].find("bricks"), std::string::npos) << read.problems[2];
}

// The layouts of content/layouts.toml: the grid becomes slots on the block area, and a
// broken grid or tuning says what is wrong where.
#include "content/ContentErrors.h"
#include "content/ContentLoader.h"
#include "content/ContentReader.h"
#include "content/LayoutData.h"

#include <gtest/gtest.h>
#include <toml++/toml.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {
// What one text of layouts gives: the values read and the problem lines, kept together so a test
// can check both from a single Parse.
struct Read {
    std::vector<LayoutData> layouts;
    LayoutData::Tuning tuning;
    std::vector<std::string> problems;
};

const std::string c_Tuning = "level_base_reward = 50\ntutorial_layouts = 1\n"
                             "[wave]\ncentre = [0.0, 2.25]\nend_radius = 5.5\nseconds = 0.3\n";

// Reads the text the way a content file is read, with problems collected instead of stopping at
// the first.
Read Parse(const std::string& text)
{
    Read read;
    const toml::table table = toml::parse(std::string_view(text), std::string_view("layouts.toml"));
    ContentErrors errors;
    ContentReader reader(table, "layouts.toml", errors);
    // The layouts come first because ReadTuning is given their number. The lines are copied out
    // last, so they hold what the reads and the unknown key check reported.
    read.layouts = LayoutData::ReadAll(reader);
    read.tuning = LayoutData::ReadTuning(reader, read.layouts.size());
    reader.RejectUnknownKeys();
    read.problems = errors.Lines();
    return read;
}

// The rows arrive already quoted and separated by commas. Every layout is named L, so joining two
// of them gives a duplicate name. The text must follow c_Tuning, since top-level keys after a
// table header would belong to that table.
std::string Layout(const std::string& rows) { return "[[layout]]\nname = \"L\"\nrows = [" + rows + "]\n"; }
} // namespace

TEST(LevelLayoutContent, TheShippedLayoutsReadCleanlyAndTheFirstFillsTheMiddleOfTheField)
{
    const auto path = std::filesystem::path(ContentLoader::DefaultDirectory()) / "layouts.toml";
    std::ifstream file(path);
    // A file that cannot be opened gives an empty text, which then fails below for want of
    // layouts.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const Read read = Parse(text);
    // The streamed message is only evaluated when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(read.problems.empty()) << read.problems.front();
    ASSERT_GE(read.layouts.size(), 12u);
    std::set<std::string> names;
    for (const LayoutData& layout : read.layouts) {
        SCOPED_TRACE(layout.Name);
        EXPECT_TRUE(names.insert(layout.Name).second) << "a name used twice";
        EXPECT_GE(layout.Slots.size(), 20u);
        EXPECT_LE(layout.Slots.size(), 60u);
        // Mirrored left to right, like every designed layout.
        for (const std::string& row : layout.Rows)
            EXPECT_EQ(row, std::string(row.rbegin(), row.rend()));
    }
    int middle = 0;
    for (const LayoutData::Slot& slot : read.layouts[0].Slots) {
        EXPECT_GE(slot.Position.x, -4.0f);
        EXPECT_LE(slot.Position.x, 4.0f);
        // Counts the slots strictly between the two heights; at least twelve must lie there.
        middle += slot.Position.y > 1.0f && slot.Position.y < 3.8f ? 1 : 0;
    }
    EXPECT_GE(middle, 12);
}

TEST(LevelLayoutContent, EachCharacterIsASlotOfItsShapeOnTheCellGrid)
{
    const Read read = Parse(c_Tuning + Layout("\"S.R\", \"T.H\""));
    ASSERT_TRUE(read.problems.empty()) << read.problems.front();
    ASSERT_EQ(read.layouts.size(), 1u);
    const std::vector<LayoutData::Slot>& slots = read.layouts[0].Slots;
    ASSERT_EQ(slots.size(), 4u);
    // Slots run row by row from the top, left to right, and a dot makes none: S, R, T and H give
    // shapes 0 to 3, four slots from six cells.
    const int shapes[] = {0, 1, 2, 3};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(slots[i].Shape, shapes[i]);
    // Centred on the block area: columns at -0.8, 0, 0.8, rows at 2.25 +- 0.325.
    EXPECT_FLOAT_EQ(slots[0].Position.x, -0.8f);
    // Rows are 0.65 apart and the first is the upper one: 2.25 + 0.325 = 2.575, and the second is
    // at 1.925.
    EXPECT_FLOAT_EQ(slots[0].Position.y, 2.575f);
    EXPECT_FLOAT_EQ(slots[1].Position.x, 0.8f);
    EXPECT_FLOAT_EQ(slots[3].Position.y, 1.925f);
    EXPECT_FLOAT_EQ(read.tuning.LevelBaseReward, 50.0f);
    EXPECT_FLOAT_EQ(read.tuning.WaveEndRadius, 5.5f);
}

TEST(LevelLayoutContent, ABrokenGridSaysWhatIsWrongWhere)
{
    struct Case {
        std::string text;
        std::string problem;
    };
    // Columns count from the start of the line: the bracket of rows is at 8 and the first string
    // at 9. With "SS" ending at 12, the second string starts at 15. A fault of the whole grid
    // points at the bracket.
    const Case cases[] = {
        {Layout("\"SS\", \"SSS\""), "layouts.toml:9:15: layout 'L': rows[1] must be as long as rows[0] (2 cells), found 3"},
        {Layout("\"SX\""), "layouts.toml:9:9: layout 'L': rows[0] cells must be one of '.', 'S', 'R', 'T', 'H', found 'X'"},
        {Layout("\"...\""), "layouts.toml:9:8: layout 'L': a layout needs at least one block"},
        {Layout("\"SSSSSSSSSSS\""), "layouts.toml:9:9: layout 'L': rows[0] may have at most 10 cells, found 11"},
        {Layout("\"R.R\", \".RS\""),
         "layouts.toml:9:16: layout 'L': rows[1] the rectangle at column 1 needs an empty cell on each side, found 'S' at column 2"},
        {Layout("\"S\"") + Layout("\"T\""), "layouts.toml:11:8: layout 'L': the name 'L' is already used at 8:8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Read read = Parse(c_Tuning + c.text);
        // Exactly one problem, so a fault must not set off others. No problem at all also fails
        // here, so the message has to check for an empty list first.
        ASSERT_EQ(read.problems.size(), 1u) << (read.problems.empty() ? "" : read.problems.front());
        EXPECT_EQ(read.problems[0], c.problem);
    }
}

TEST(LevelLayoutContent, AWaveThatMissesPartOfTheAreaIsRefused)
{
    std::string tuning = c_Tuning;
    // The radius is refused although the only block is at the centre: it is measured against the
    // whole block area, not the slots in use.
    tuning.replace(tuning.find("5.5"), 3, "3.0");
    const Read read = Parse(tuning + Layout("\"S\""));
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_NE(read.problems[0].find("end_radius must reach every cell of the block area"), std::string::npos)
        << read.problems[0];
}

/*
 * Turns the text grids of the layouts into block slots with world positions, and reads the level
 * tuning. ReadAll hands each layout table to ReadGrid, which works in stages: size and characters,
 * then the neighbours of rectangles, then the slots themselves. A stage that reports a problem
 * ends the work on that grid, so a faulty grid leaves Slots empty while its layout still takes its
 * place in the result. ReadTuning needs the number of layouts, so ReadAll has to run before it.
 */
#include "content/LayoutData.h"

#include "content/ContentReader.h"

#include <algorithm>
#include <map>
#include <set>

// Both non-block results are negative, so the callers test `>= 0` for "a block stands here".
// ReadGrid also compares with 1 to find rectangles, so renumbering the shapes means changing that
// test too.
int LayoutData::ShapeOf(char cell)
{
    switch (cell) {
    case '.': return -1;
    case 'S': return 0;
    case 'R': return 1;
    case 'T': return 2;
    case 'H': return 3;
    default: return -2;
    }
}

Engine::Vector2 LayoutData::CellCentre(int column, int row, int width, int height)
{
    // Half of width - 1 is the middle of the grid, so a grid of any size is centred on the area.
    // With 10 columns, column 0 lies at (0 - 4.5) * 0.8 = -3.6 and column 9 at 3.6.
    const float x = c_AreaCentreX + (static_cast<float>(column) - 0.5f * static_cast<float>(width - 1)) * c_CellWidth;
    // The row is subtracted because rows count downwards while y grows upwards. With 10 rows, row
    // 0 lies at 2.25 + 4.5 * 0.65 = 5.175 and row 9 at -0.675.
    const float y = c_AreaCentreY + (0.5f * static_cast<float>(height - 1) - static_cast<float>(row)) * c_CellHeight;
    return {x, y};
}

namespace {
void ReadGrid(ContentReader& table, LayoutData& layout)
{
    layout.Rows = table.List<std::string>("rows", 1);
    const int height = static_cast<int>(layout.Rows.size());
    if (height > LayoutData::c_Rows) {
        table.Error("rows", "at most " + std::to_string(LayoutData::c_Rows) + " rows, found " + std::to_string(height));
        return;
    }
    // The first row sets the width below, so front() needs at least one row.
    if (layout.Rows.empty())
        return;
    const int width = static_cast<int>(layout.Rows.front().size());
    bool good = true;
    for (std::size_t r = 0; r < layout.Rows.size(); ++r) {
        const std::string& row = layout.Rows[r];
        if (static_cast<int>(row.size()) != width) {
            table.Error("rows", r, "rows[" + std::to_string(r) + "] must be as long as rows[0] (" + std::to_string(width) +
                                       " cells), found " + std::to_string(row.size()));
            good = false;
        } else if (width > LayoutData::c_Columns) {
            table.Error("rows", r, "rows[" + std::to_string(r) + "] may have at most " + std::to_string(LayoutData::c_Columns) +
                                       " cells, found " + std::to_string(width));
            good = false;
        }
        // Collects the unknown characters already reported for this row, so a row "XXS" gives one
        // message about 'X' and not two.
        std::set<char> reported;
        for (char cell : row)
            if (LayoutData::ShapeOf(cell) == -2 && reported.insert(cell).second) {
                table.Error("rows", r, "rows[" + std::to_string(r) + "] cells must be one of '.', 'S', 'R', 'T', 'H', found '" +
                                           cell + "'");
                good = false;
            }
    }
    // From here on every row has the same length and holds known characters only, which the
    // indexing by `width` below relies on.
    if (!good)
        return;
    // A rectangle is wider than its cell: a block right beside it would overlap it.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            if (LayoutData::ShapeOf(layout.Rows[r][c]) != 1)
                continue;
            // Only the cells left and right matter; blocks above and below are allowed. A row "RR"
            // gives two messages, one for each rectangle, while the break keeps a rectangle with
            // two neighbours to one.
            for (int side : {c - 1, c + 1})
                if (side >= 0 && side < width && LayoutData::ShapeOf(layout.Rows[r][side]) >= 0) {
                    table.Error("rows", static_cast<std::size_t>(r),
                                "rows[" + std::to_string(r) + "] the rectangle at column " + std::to_string(c) +
                                    " needs an empty cell on each side, found '" + layout.Rows[r][side] + "' at column " +
                                    std::to_string(side));
                    good = false;
                    break;
                }
        }
    if (!good)
        return;
    // Runs only once the whole grid has passed. A single row "S.S" gives two slots of shape 0 at x
    // = -0.8 and x = 0.8, both at y = 2.25.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            const int shape = LayoutData::ShapeOf(layout.Rows[r][c]);
            if (shape >= 0)
                layout.Slots.push_back({shape, LayoutData::CellCentre(c, r, width, height)});
        }
    if (layout.Slots.empty())
        table.Error("rows", "a layout needs at least one block");
}
} // namespace

std::vector<LayoutData> LayoutData::ReadAll(ContentReader& file)
{
    std::vector<LayoutData> layouts;
    // A layout becomes a scene object by its name, so a name is used once.
    std::map<std::string, std::string> names; // name -> where it was first used
    for (ContentReader& table : file.Tables("layout", 1)) {
        LayoutData layout;
        layout.Name = table.Required<std::string>("name");
        if (!layout.Name.empty()) {
            table.SetLabel("layout '" + layout.Name + "'");
            // emplace keeps the first entry when the name exists, so a third use is also reported
            // against the first place. Layouts without a name are left out and never clash with
            // each other.
            if (auto [it, fresh] = names.emplace(layout.Name, table.Where("name")); !fresh)
                table.Error("name", "the name '" + layout.Name + "' is already used at " + it->second);
        }
        ReadGrid(table, layout);
        table.RejectUnknownKeys();
        // Added even after a problem, so that an index in the result stays the position of the
        // table in the file.
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

LayoutData::Tuning LayoutData::ReadTuning(ContentReader& file, std::size_t layoutCount)
{
    Tuning tuning;
    tuning.LevelBaseReward = file.Required<float>("level_base_reward", Range::AtLeast(0));
    tuning.TutorialLayouts = file.Required<int>("tutorial_layouts", Range::AtLeast(1));
    // With no layouts at all every permitted value would be too large, so the comparison is left
    // out then.
    if (layoutCount > 0 && static_cast<std::size_t>(tuning.TutorialLayouts) > layoutCount)
        file.Error("tutorial_layouts", "tutorial_layouts must be at most the number of layouts (" +
                                           std::to_string(layoutCount) + "), found " +
                                           std::to_string(tuning.TutorialLayouts));
    ContentReader wave = file.Table("wave");
    tuning.WaveCentre = wave.Vector2("centre");
    tuning.WaveEndRadius = wave.Required<float>("end_radius", Range::Above(0));
    tuning.WaveSeconds = wave.Required<float>("seconds", Range::Above(0));
    // A block the wave does not reach would stay hidden until struck: it must cover the area.
    float reach = 0.0f;
    // The point of a rectangle farthest from any centre is one of its corners, so four distances
    // suffice. The corners are x = -4 and 4 with y = -1 and 5.5; a centre of (0, 2.25) gives a
    // reach of about 5.15.
    for (float x : {c_AreaCentreX - 0.5f * c_Columns * c_CellWidth, c_AreaCentreX + 0.5f * c_Columns * c_CellWidth})
        for (float y : {c_AreaCentreY - 0.5f * c_Rows * c_CellHeight, c_AreaCentreY + 0.5f * c_Rows * c_CellHeight})
            reach = std::max(reach, (Engine::Vector2{x, y} - tuning.WaveCentre).Magnitude());
    if (tuning.WaveEndRadius > 0.0f && tuning.WaveEndRadius < reach)
        wave.Error("end_radius", "end_radius must reach every cell of the block area from the centre (" +
                                     Range::Text(reach) + "), found " + Range::Text(tuning.WaveEndRadius));
    wave.RejectUnknownKeys();
    return tuning;
}

#pragma once
// One authored layout of blocks from content/layouts.toml, drawn as a text grid: one
// character per block slot ('.' empty, 'S' square, 'R' rectangle, 'T' triangle, 'H'
// hexagon) on a fixed cell grid over the block area of the field (x in [-4, 4], y in
// [-1, 5.5]); the grid is centred on that area. The file also carries the level tuning:
// the reward per level, how many layouts the tutorial draws from, and the spawn wave.
// Read once at start and shared read-only by the scene builder.
#include "platform/Vector.h"

#include <string>
#include <vector>

class ContentReader;

struct LayoutData {
    static constexpr int c_Columns = 10;
    static constexpr int c_Rows = 10;
    static constexpr float c_CellWidth = 0.8f;
    static constexpr float c_CellHeight = 0.65f;
    static constexpr float c_AreaCentreX = 0.0f;
    static constexpr float c_AreaCentreY = 2.25f;

    struct Slot {
        int Shape = 0; // square, rectangle, triangle, hexagon
        Engine::Vector2 Position;
    };

    // The level tuning at the top of the file.
    struct Tuning {
        float LevelBaseReward = 0.0f;     // coins per level number
        int TutorialLayouts = 1;          // the first layouts, drawn while the tutorial runs
        Engine::Vector2 WaveCentre;       // where the spawn wave grows from
        float WaveEndRadius = 0.0f;       // world units
        float WaveSeconds = 0.0f;         // duration of the wave
    };

    std::string Name;
    std::vector<std::string> Rows; // as authored, top row first
    std::vector<Slot> Slots;       // row by row from the top, left to right

    // The shape of a grid character: 0..3, -1 for an empty cell, -2 for an unknown one.
    static int ShapeOf(char cell);
    // The centre of the cell at `column`, `row` of a grid `width` x `height`.
    static Engine::Vector2 CellCentre(int column, int row, int width, int height);
    // Every [[layout]] of the file: a name used once, rows of equal length within the grid,
    // known characters only, an empty cell on each side of a rectangle, at least one block.
    static std::vector<LayoutData> ReadAll(ContentReader& file);
    static Tuning ReadTuning(ContentReader& file, std::size_t layoutCount);
};

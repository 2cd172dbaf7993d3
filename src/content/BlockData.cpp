/*
 * Turns the [[shape]] tables into BlockData records in file order. A mistake is reported to the
 * reader and reading goes on, so one run can list several problems. A refused value can therefore
 * still sit in the returned list, and the list alone does not tell whether the file was accepted.
 */
#include "content/BlockData.h"

#include "content/ContentReader.h"
#include "content/SpriteNames.h"

namespace {
constexpr std::size_t c_Shapes = 4;

std::vector<std::string> ReadImages(ContentReader& reader)
{
    std::vector<std::string> images = reader.List<std::string>("images", 1);
    // An unknown picture is reported at its own index and stays in the list.
    for (std::size_t i = 0; i < images.size(); ++i)
        if (!SpriteNames::IsKnown(images[i]))
            reader.Error("images", i, "images must name the game's own pictures, found \"" + images[i] + "\"");
    return images;
}
} // namespace

std::vector<BlockData> BlockData::ReadAll(ContentReader& file)
{
    std::vector<BlockData> shapes;
    std::vector<ContentReader> tables = file.Tables("shape", 1);
    if (tables.size() != c_Shapes)
        file.Error("shape", "exactly " + std::to_string(c_Shapes) + " shapes (square, rectangle, triangle, hexagon), found " +
                                std::to_string(tables.size()));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        ContentReader& table = tables[i];
        BlockData shape;
        // A shape's id must equal its position: the third table has i = 2 and needs id 2.
        const int expected = static_cast<int>(i);
        shape.ID = table.Required<int>("id", Range::AtLeast(0));
        if (shape.ID != expected)
            table.Error("id", "id must be " + std::to_string(expected) + " (its place in the list, counting from 0), found " +
                                  std::to_string(shape.ID));
        shape.Name = table.Required<std::string>("name");
        // Labelled before the remaining values are read, so that their messages can name the
        // shape.
        if (!shape.Name.empty())
            table.SetLabel("shape '" + shape.Name + "'");
        shape.LifeBase = table.Required<float>("life_base", Range::AtLeast(1));
        shape.LifeModifier = table.Required<float>("life_per_level", Range::AtLeast(0));
        shape.CoinValue = table.Required<float>("coins_per_level", Range::AtLeast(0));
        shape.GoldValue = table.Optional<float>("gold_value", 0.0f, Range::AtLeast(0));
        shape.Size = table.Vector2("size");
        if (shape.Size.x <= 0.0f || shape.Size.y <= 0.0f)
            table.Error("size", "size must be positive in both directions");
        shape.Images = ReadImages(table);
        // Comes after the last read, because a key not yet asked for would count as unknown.
        table.RejectUnknownKeys();
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

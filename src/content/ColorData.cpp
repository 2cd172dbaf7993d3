/*
 * Turns each [[palette]] table into a named list of colours; problems go to the reader's error
 * list, so bad entries still yield a colour.
 */
#include "content/ColorData.h"

#include "content/ContentReader.h"

std::vector<ColorData> ColorData::ReadAll(ContentReader& file)
{
    std::vector<ColorData> palettes;
    for (ContentReader& table : file.Tables("palette", 1)) {
        ColorData palette;
        palette.Name = table.Required<std::string>("name");
        if (!palette.Name.empty())
            table.SetLabel("palette '" + palette.Name + "'");
        for (ContentReader& entry : table.Tables("colors", 1)) {
            palette.Colors.push_back(entry.Color("color"));
            // Comes after the reads, because only keys already asked for count as known.
            entry.RejectUnknownKeys();
        }
        table.RejectUnknownKeys();
        palettes.push_back(std::move(palette));
    }
    return palettes;
}

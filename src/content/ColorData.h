#pragma once
// One colour palette of the blocks, as authored in content/blocks.toml: a level draws one
// palette, each of its blocks one colour of it. Read once at start, shared read-only.
#include "platform/Vector.h"

#include <string>
#include <vector>

class ContentReader;

struct ColorData {
    std::string Name;
    std::vector<Engine::Color> Colors;

    // Every [[palette]] of the file.
    static std::vector<ColorData> ReadAll(ContentReader& file);
};

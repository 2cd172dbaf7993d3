#pragma once
// A piece of parsed label text: characters in one colour, an inline sprite, or a line break.
#include "../Vector.h"

#include <string>

namespace Engine {

struct TextRun {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text;  // Text: the characters (UTF-8)
    int sprite = -1;   // Sprite: index into the label's sprite list
    bool colored = false; // inside a colour tag: `color` replaces the label's colour
    Color color = Color::White();
    bool operator==(const TextRun&) const = default;
};

} // namespace Engine

#pragma once
// The inline mark-up of text labels:
//   <color=NAME>, <color=#RRGGBB>, <color=#RRGGBBAA> (also #RGB, #RGBA, and the value in
//     quotes) ... </color>: colours nest, a closing tag returns to the enclosing colour;
//   <sprite=N>: the label's inline sprite N;
//   <br> and '\n': line breaks.
// Tag names and colour names are not case-sensitive, and spaces may stand before the
// '>' ("</color >"). Anything else between '<' and '>',
// and a '<' without a closing '>', is shown as it is written. A stray </color> is dropped.
#include "TextRun.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class Markup {
public:
    static std::vector<TextRun> Parse(std::string_view text);
    // A named colour (white, black, red, green, blue, yellow, orange, purple, grey, gray,
    // cyan, magenta, lime, gold, gem) or a hex form; nothing for anything else.
    static std::optional<Color> ParseColor(std::string_view value);
    // The text without its tags (line breaks as '\n', sprites dropped).
    static std::string PlainText(std::string_view text);
};

} // namespace Engine

#pragma once
// Sets parsed runs into lines inside a rect: measures with an IFontMetrics, breaks at line
// breaks and, with word wrap, at spaces before a word that would overflow the width (a word
// wider than the rect stays whole on its own line), then aligns each line horizontally and
// the block of lines vertically. Positions are relative to the rect's top-left corner,
// x to the right, y downwards, in the same units as the font size.
// Inline sprites are as tall as the font size, as wide as their aspect gives, and centred
// on the line.
#include "IFontMetrics.h"
#include "Sprite.h"
#include "TextRun.h"

#include <span>
#include <vector>

namespace Engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextLayoutSettings {
    float fontSize = 36.0f;
    float width = 0.0f;  // the rect
    float height = 0.0f;
    bool wordWrap = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
};

struct PlacedRun {
    TextRun::Kind kind = TextRun::Kind::Text; // Text or Sprite
    std::string text;
    int sprite = -1;
    bool colored = false;
    Color color = Color::White();
    int line = 0;
    float x = 0.0f;        // left edge
    float baseline = 0.0f; // Text: the baseline
    float top = 0.0f;      // Sprite: the top of its box
    float width = 0.0f;
    float height = 0.0f;   // Sprite: its box; Text: the line height
};

struct TextLayoutResult {
    std::vector<PlacedRun> runs;
    std::vector<float> lineWidths;
    float width = 0.0f;  // the widest line
    float height = 0.0f; // all lines
};

class TextLayout {
public:
    static TextLayoutResult Build(const std::vector<TextRun>& runs, const IFontMetrics& metrics,
                                  const TextLayoutSettings& settings, std::span<const Sprite> sprites = {});
};

} // namespace Engine

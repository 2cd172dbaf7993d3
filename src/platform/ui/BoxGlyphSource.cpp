/*
 * Lays out a line of text as plain boxes by moving a pen along the baseline, one approximate
 * advance per character.
 */
#include "BoxGlyphSource.h"

namespace Engine {

void BoxGlyphSource::AppendGlyphs(std::string_view utf8, float pixelSize, std::vector<GlyphQuad>& out)
{
    float pen = 0.0f;
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        // A UTF-8 continuation byte belongs to the character before it: the bytes C3 A9 give one
        // box, not two.
        if ((c & 0xC0) == 0x80)
            continue;
        const float advance = ApproximateFontMetrics::AdvanceFactor(c) * pixelSize;
        if (c != ' ' && c != '\t') {
            GlyphQuad q;
            q.texture = 0;
            // The box is centred in its advance: an advance of 10 gives a box from 1 to 9.
            q.box = {pen + advance * (1.0f - BoxWidth) * 0.5f, -BoxHeight * pixelSize, advance * BoxWidth,
                     BoxHeight * pixelSize};
            out.push_back(q);
        }
        pen += advance;
    }
}

} // namespace Engine

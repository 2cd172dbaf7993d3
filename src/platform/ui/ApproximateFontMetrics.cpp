/*
 * Estimates text width without a font by adding a fixed factor for each character's first byte and
 * scaling the sum.
 */
#include "ApproximateFontMetrics.h"

namespace Engine {

float ApproximateFontMetrics::AdvanceFactor(unsigned char lead)
{
    if (lead >= '0' && lead <= '9')
        return DigitAdvance;
    if (lead == ' ')
        return SpaceAdvance;
    return OtherAdvance;
}

float ApproximateFontMetrics::Advance(std::string_view utf8, float size) const
{
    float total = 0.0f;
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) == 0x80) // continuation byte of a multi-byte character
            continue;
        total += AdvanceFactor(c);
    }
    // For "é 1" at size 10: (0.55 + 0.3 + 0.6) * 10 = 14.5.
    return total * size;
}

} // namespace Engine

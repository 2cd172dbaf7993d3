#pragma once
// Deterministic text measures for headless runs and tests: a fixed advance per character
// (digits 0.6, space 0.3, anything else 0.55, times the size; one per UTF-8 code point), a
// line height of 1.2 and an ascent of 0.9 times the size.
#include "IFontMetrics.h"

namespace Engine {

class ApproximateFontMetrics : public IFontMetrics {
public:
    static constexpr float DigitAdvance = 0.6f;
    static constexpr float SpaceAdvance = 0.3f;
    static constexpr float OtherAdvance = 0.55f;
    static constexpr float LineFactor = 1.2f;
    static constexpr float AscentFactor = 0.9f;

    float Advance(std::string_view utf8, float size) const override;
    float LineHeight(float size) const override { return LineFactor * size; }
    float Ascent(float size) const override { return AscentFactor * size; }
    // The advance of the code point that starts at utf8[0], in units of the size.
    static float AdvanceFactor(unsigned char lead);
};

} // namespace Engine

#pragma once
// How wide and tall text is at a size: what text layout needs to break lines and align
// them. The window backend measures with its real font; headless runs use
// ApproximateFontMetrics. Strings are UTF-8, sizes and results in the same unit (canvas
// units for layout, pixels when the backend rasterizes).
#include <string_view>

namespace Engine {

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    // Horizontal advance of the whole string (pen movement from its start to its end).
    virtual float Advance(std::string_view utf8, float size) const = 0;
    // Distance between the baselines of two lines.
    virtual float LineHeight(float size) const = 0;
    // From the top of a line to its baseline.
    virtual float Ascent(float size) const = 0;
};

} // namespace Engine

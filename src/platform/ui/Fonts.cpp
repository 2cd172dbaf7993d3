#include "Fonts.h"

#include "ApproximateFontMetrics.h"
#include "BoxGlyphSource.h"

namespace Engine {

namespace {
const IFontMetrics* s_Metrics = nullptr;
GlyphSource* s_Glyphs = nullptr;

const ApproximateFontMetrics& FallbackMetrics()
{
    static const ApproximateFontMetrics metrics;
    return metrics;
}

BoxGlyphSource& FallbackGlyphs()
{
    static BoxGlyphSource glyphs;
    return glyphs;
}
} // namespace

void Fonts::SetCurrent(const IFontMetrics* metrics, GlyphSource* glyphs)
{
    s_Metrics = metrics;
    s_Glyphs = glyphs;
}

const IFontMetrics& Fonts::Metrics() { return s_Metrics != nullptr ? *s_Metrics : FallbackMetrics(); }

GlyphSource& Fonts::Glyphs() { return s_Glyphs != nullptr ? *s_Glyphs : FallbackGlyphs(); }

} // namespace Engine

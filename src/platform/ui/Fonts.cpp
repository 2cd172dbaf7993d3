/*
 * Picks the font anew on each call: a getter asks the current runtime's devices for a lent object
 * and otherwise returns a function-local static, built at first use. No choice is cached here, so
 * a new SetCurrent or another current runtime takes effect at the next call.
 */
#include "Fonts.h"

#include "../Runtime.h"
#include "ApproximateFontMetrics.h"
#include "BoxGlyphSource.h"

namespace Engine {

namespace {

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
    // With no current runtime the call stores nothing, so the runtime must be current before its
    // font is lent.
    if (Runtime* runtime = Runtime::Current()) {
        runtime->devices().fontMetrics = metrics;
        runtime->devices().glyphs = glyphs;
    }
}

const IFontMetrics& Fonts::Metrics()
{
    const Runtime* runtime = Runtime::Current();
    const IFontMetrics* lent = runtime != nullptr ? runtime->devices().fontMetrics : nullptr;
    return lent != nullptr ? *lent : FallbackMetrics();
}

GlyphSource& Fonts::Glyphs()
{
    Runtime* runtime = Runtime::Current();
    GlyphSource* lent = runtime != nullptr ? runtime->devices().glyphs : nullptr;
    return lent != nullptr ? *lent : FallbackGlyphs();
}

} // namespace Engine

#pragma once
// The font every text label measures and draws with. The window backend installs its own
// at start (SetCurrent) and removes it before it closes; until then, and in headless runs,
// the approximate metrics and box glyphs serve. Process-wide, like the window.
#include "GlyphSource.h"
#include "IFontMetrics.h"

namespace Engine {

class Fonts {
public:
    // Either may be null to fall back to the headless one. The objects must outlive their use.
    static void SetCurrent(const IFontMetrics* metrics, GlyphSource* glyphs);
    static const IFontMetrics& Metrics();
    static GlyphSource& Glyphs();
};

} // namespace Engine

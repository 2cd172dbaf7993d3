#pragma once
// The font every text label measures and draws with. The window backend lends its own to
// its runtime at start (SetCurrent: the current runtime's BackendDevices) and takes it back
// before it closes; until then, without a runtime and in headless runs, the approximate
// metrics and box glyphs serve (both keep no state).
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

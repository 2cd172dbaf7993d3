#pragma once
// The look of one of the tap attack's two effects (content/playfield.toml, [touch.strike]
// and [touch.miss]): a soft glow that swells from a share of its size to its full size and
// fades out. The strike's glow is scaled by the tap radius, so a diameter of 2 shows the
// circle struck; the miss's stays as authored. Read once at start.
#include "platform/Vector.h"

class ContentReader;

struct TapEffectData {
    float Diameter = 2.0f;                     // world units at scale 1
    Engine::Color Color{1.0f, 1.0f, 1.0f, 0.5f};
    float Duration = 0.25f;                    // seconds of scaled time
    float StartScale = 0.4f;                   // of the full size, at the start

    // The glow where a tap struck blocks, and where it struck nothing, as they were first drawn.
    static TapEffectData Strike();
    static TapEffectData Miss();
    // The keys a table leaves out keep `fallback`'s values.
    static TapEffectData Read(ContentReader& reader, const TapEffectData& fallback);
};

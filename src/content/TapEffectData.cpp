/*
 * Supplies the built-in looks of a tap's two effects and reads an authored look that falls back on
 * a given one key by key.
 */
#include "content/TapEffectData.h"

#include "content/ContentReader.h"

TapEffectData TapEffectData::Strike()
{
    // Duration and start scale keep the struct's defaults, 0.25 and 0.4.
    TapEffectData effect;
    effect.Diameter = 2.0f;
    effect.Color = {1.0f, 0.93f, 0.75f, 0.55f};
    return effect;
}

TapEffectData TapEffectData::Miss()
{
    TapEffectData effect;
    effect.Diameter = 0.5f;
    effect.Color = {0.7f, 0.78f, 1.0f, 0.35f};
    return effect;
}

TapEffectData TapEffectData::Read(ContentReader& reader, const TapEffectData& fallback)
{
    TapEffectData effect;
    // Diameter and duration must be above 0, while a start scale of 0 is allowed: the glow then
    // grows from nothing.
    effect.Diameter = reader.Optional<float>("diameter", fallback.Diameter, Range::AboveUpTo(0, 20));
    effect.Color = reader.OptionalColor("color", fallback.Color);
    effect.Duration = reader.Optional<float>("duration", fallback.Duration, Range::AboveUpTo(0, 10));
    effect.StartScale = reader.Optional<float>("start_scale", fallback.StartScale, Range::Between(0, 10));
    reader.RejectUnknownKeys();
    return effect;
}

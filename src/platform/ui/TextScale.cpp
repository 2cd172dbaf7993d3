/*
 * Keeps the scale in the current runtime's services; without a runtime a write is silently
 * dropped.
 */
#include "TextScale.h"

#include "../Runtime.h"

namespace Engine {

namespace {
struct TextScaleValue {
    float scale = 1.0f;
};
} // namespace

float TextScale::Current()
{
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->services().Get<TextScaleValue>().scale : 1.0f;
}

void TextScale::Set(float scale)
{
    // Written as a negation so that NaN is refused too.
    if (!(scale > 0.0f))
        return;
    if (Runtime* runtime = Runtime::Current())
        runtime->services().Get<TextScaleValue>().scale = scale;
}

} // namespace Engine

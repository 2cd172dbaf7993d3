/*
 * Every function here hands the current tween service a getter and a setter for one float of a
 * widget, along with the widget's game object, the target and the duration, and returns the
 * service's tween for chaining.
 */
#include "UITweens.h"

#include "../TweenService.h"
#include "GroupFade.h"
#include "Image.h"
#include "ProgressBar.h"
#include "TextLabel.h"

namespace Engine {

Tween& UITweens::FadeTo(Image& image, float alpha, float duration)
{
    // Both callbacks hold the image by reference, and the tween reads and writes it through them,
    // so the image must stay alive for as long as the tween can run.
    return Tweens::Service().Value(
        image.gameObject(), [&image] { return image.alpha(); }, [&image](float v) { image.SetAlpha(v); }, alpha,
        duration);
}

Tween& UITweens::FadeTo(TextLabel& label, float alpha, float duration)
{
    return Tweens::Service().Value(
        label.gameObject(), [&label] { return label.alpha(); }, [&label](float v) { label.SetAlpha(v); }, alpha,
        duration);
}

Tween& UITweens::FadeTo(GroupFade& group, float alpha, float duration)
{
    return Tweens::Service().Value(
        group.gameObject(), [&group] { return group.alpha(); }, [&group](float v) { group.SetAlpha(v); }, alpha,
        duration);
}

Tween& UITweens::FontSizeTo(TextLabel& label, float size, float duration)
{
    return Tweens::Service().Value(
        label.gameObject(), [&label] { return label.fontSize(); }, [&label](float v) { label.SetFontSize(v); }, size,
        duration);
}

Tween& UITweens::ValueTo(ProgressBar& bar, float value, float duration)
{
    return Tweens::Service().Value(
        bar.gameObject(), [&bar] { return bar.value(); }, [&bar](float v) { bar.SetValue(v); }, value, duration);
}

} // namespace Engine

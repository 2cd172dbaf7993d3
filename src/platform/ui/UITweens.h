#pragma once
// Tweens of interface values through the current tween service: the alpha of an image, a
// text label or a group fade, and the font size of a text label. They end with the
// widget's object, like every tween, and chain like any other:
//     UITweens::FadeTo(group, 1.0f, 0.15f).SetEase(Ease::OutQuad);
#include "../Tween.h"

namespace Engine {

class Image;
class TextLabel;
class GroupFade;
class ProgressBar;

class UITweens {
public:
    static Tween& FadeTo(Image& image, float alpha, float duration);
    static Tween& FadeTo(TextLabel& label, float alpha, float duration);
    static Tween& FadeTo(GroupFade& group, float alpha, float duration);
    static Tween& FontSizeTo(TextLabel& label, float size, float duration);
    static Tween& ValueTo(ProgressBar& bar, float value, float duration);
};

} // namespace Engine

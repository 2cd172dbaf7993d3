/*
 * Builds interface objects by creating a child that fills its parent and then adding and setting
 * up its component. TextButton is put together from Panel, Label and AddPressFeedback, so a change
 * to one of them reaches the captioned buttons as well. The builders return a reference to what
 * they made, and the caller can then move it from filling its parent to a fixed place with Place.
 */
#include "interface/UiKit.h"

#include "interface/DisplaySettings.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"

using namespace Engine;

namespace UiKit {

Color ColorOf(ButtonStyle style)
{
    switch (style) {
    case ButtonStyle::Primary:
        return Palette::Primary;
    case ButtonStyle::Secondary:
        return Palette::Secondary;
    case ButtonStyle::Danger:
        return Palette::Danger;
    case ButtonStyle::Accent:
        return Palette::Accent;
    }
    // Reached only by a value that is none of the enumerators, such as one cast from a number; it
    // keeps every path returning a colour.
    return Palette::Secondary;
}

void Place(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 size, Vector2 offset)
{
    UIRect& rect = UIRect::Of(object);
    // One point for both anchors ends the stretching. With anchor and pivot at x 0.5 and offset 0,
    // the object stays centred across a parent of any width.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSize(size);
    rect.SetAnchoredPosition(offset);
}

GameObject& Panel(Scene& scene, Transform& parent, const std::string& name, Color color)
{
    GameObject& object = scene.CreateObject(name, &parent);
    UIRect::Of(object).Stretch();
    auto& image = object.AddComponent<Image>();
    image.SetSprite(ProceduralArt::Ensure(TextureRegistry::Shared()).panel);
    image.SetSliced(true);
    image.SetColor(color);
    image.SetRaycastTarget(true); // a panel takes the presses that land on it
    return object;
}

TextLabel& Label(Scene& scene, Transform& parent, const std::string& name, const std::string& text, float size,
                 Color color, HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    GameObject& object = scene.CreateObject(name, &parent);
    UIRect::Of(object).Stretch();
    auto& label = object.AddComponent<TextLabel>();
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(horizontal, vertical);
    label.SetText(text);
    FollowTextSize(label);
    return label;
}

void FollowTextSize(TextLabel& label)
{
    label.SetFollowsTextScale(true);
    label.SetBestFit(true);
}

void AddPressFeedback(Button& button)
{
    Transform* target = &button.transform();
    button.onPointerDown.AddListener([target] {
        // Read at each press and not when the button is built, so a changed setting also acts on
        // existing buttons.
        if (DisplaySettings::Current().ReducedMotion)
            return;
        Tweens::Service().Scale(*target, 0.94f, 0.06f).SetEase(Ease::OutQuad);
    });
    button.onPointerUp.AddListener([target] {
        if (DisplaySettings::Current().ReducedMotion) {
            // Needed although a press does not shrink the button in this mode: the setting may
            // have been turned on during the press, with the button still at 0.94.
            target->SetLocalScale(1.0f);
            return;
        }
        Tweens::Service().Scale(*target, 1.0f, 0.12f).SetEase(Ease::OutBack);
    });
}

Button& TextButton(Scene& scene, Transform& parent, const std::string& name, const std::string& caption,
                   ButtonStyle style, float fontSize)
{
    GameObject& object = Panel(scene, parent, name, ColorOf(style));
    // The button sits on the panel's own object, whose image takes the presses. The label is a
    // child of it and so scales with it.
    auto& button = object.AddComponent<Button>();
    Label(scene, object.transform(), "Text", caption, fontSize);
    AddPressFeedback(button);
    return button;
}

Image& Icon(Scene& scene, Transform& parent, const std::string& name, const Sprite& sprite)
{
    GameObject& object = scene.CreateObject(name, &parent);
    UIRect::Of(object).Stretch();
    auto& image = object.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetPreserveAspect(true);
    // An icon lying on a button would otherwise take the press meant for the button.
    image.SetRaycastTarget(false);
    return image;
}

} // namespace UiKit

/*
 * Small building blocks for card-like views: placing a box, a ball picture, a captioned value, a
 * price button and a focus frame. Place sets an object's geometry, and Box, which the ball picture
 * and the price button use in turn, creates an object and places it. The functions keep no state;
 * they add objects under the given parent and return what the caller needs to update later.
 */
#include "scene/BallCardParts.h"

#include "content/SpriteData.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"

using namespace Engine;

// One value serves as both anchors and the pivot, so `at` is measured from a point of the parent
// to the same point of the object. With {0, 0.5} and an x of 14, the left edge lies 14 units
// inside the parent's left edge.
GameObject& BallCardParts::Place(GameObject& object, Vector2 anchor, Vector2 size, Vector2 at)
{
    UIRect& rect = UIRect::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSize(size);
    rect.SetAnchoredPosition(at);
    return object;
}

GameObject& BallCardParts::Box(Scene& scene, Transform& parent, const std::string& name, Vector2 anchor, Vector2 size,
                               Vector2 at)
{
    return Place(scene.CreateObject(name, &parent), anchor, size, at);
}

BallCardParts::Picture BallCardParts::BallPicture(Scene& scene, Transform& parent, const SpriteData& sprites,
                                                  float ballShare)
{
    Picture picture;
    picture.glow = &UiKit::Icon(scene, parent, "Glow", ProceduralArt::Ensure(TextureRegistry::Shared()).glow);
    // The parent's size is read once, here, so it must be set before the call; the ball does not
    // follow a later change.
    const Vector2 box = UIRect::Of(parent.gameObject()).size();
    // The shorter side decides, so the ball fits either way: a 200 x 120 parent and a share of 0.8
    // give a square of 96.
    const float side = std::min(box.x, box.y) * ballShare;
    GameObject& ball = Box(scene, parent, "BallImage", {0.5f, 0.5f}, {side, side}, {0.0f, 0.0f});
    picture.ball = &ball.AddComponent<Image>();
    picture.ball->SetSprite(sprites.BallDefaultGraphic);
    picture.ball->SetPreserveAspect(true);
    picture.ball->SetRaycastTarget(false);
    return picture;
}

// Only the value's label is returned. The caption is a sibling named after it with "Caption"
// added, aligned left while the value is aligned right.
TextLabel& BallCardParts::CaptionedValue(Scene& scene, Transform& parent, const std::string& name,
                                         const std::string& caption, float fontSize)
{
    UiKit::Label(scene, parent, name + "Caption", caption, fontSize, UiKit::Palette::TextMuted,
                 HorizontalAlignment::Left);
    return UiKit::Label(scene, parent, name, "", fontSize, UiKit::Palette::Text, HorizontalAlignment::Right);
}

Button& BallCardParts::PriceButton(Scene& scene, Transform& parent, const std::string& name, const SpriteData& sprites,
                                   float fontSize, TextLabel** price)
{
    // The label is fetched below as the button's first child, so nothing may be added to the
    // button before that. `price` is written without a check and must not be null.
    Button& button = UiKit::TextButton(scene, parent, name, "", UiKit::ButtonStyle::Primary, fontSize);
    // The caption label becomes the price, after the coin.
    TextLabel* caption = button.gameObject().transform().children().front()->gameObject().GetComponent<TextLabel>();
    caption->gameObject().SetName("Price");
    // At a font size of 30 the coin is 33 wide and spans 14 to 47, while the price starts at 53,
    // which leaves 6 units between them.
    const float icon = fontSize * 1.1f;
    UIRect::Of(caption->gameObject()).Stretch(icon + 20.0f, 0.0f, 10.0f, 0.0f);
    caption->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    GameObject& coin = Box(scene, button.transform(), "Coin", {0.0f, 0.5f}, {icon, icon}, {14.0f, 0.0f});
    auto& image = coin.AddComponent<Image>();
    image.SetSprite(sprites.Coin);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    // Out of reach: greyed, not just dimmed, so it reads apart from a button that can be bought.
    button.disabledTint = {0.42f, 0.44f, 0.52f, 0.55f};
    *price = caption;
    return button;
}

// Makes an inactive accent panel that stands out from `target` by `outset` on each side. The
// target needs a parent, since the frame becomes its sibling. The geometry is copied once, so call
// this after the target is placed; moving the target later leaves the frame behind.
GameObject& BallCardParts::Focus(Scene& scene, GameObject& target, float outset)
{
    Transform& parent = *target.transform().parent();
    GameObject& focus = UiKit::Panel(scene, parent, target.name() + "Focus", UiKit::Palette::Accent);
    const UIRect& around = UIRect::Of(target);
    UIRect& rect = UIRect::Of(focus);
    rect.SetAnchors(around.anchorMin(), around.anchorMax());
    rect.SetPivot(around.pivot());
    rect.SetSizeDelta(around.sizeDelta() + Vector2{2.0f * outset, 2.0f * outset});
    // Growing a rect leaves its pivot in place, so the frame is shifted to stay even around the
    // target. For an outset of 6, a pivot of 0 moves it by -6, a pivot of 1 by +6, and a centred
    // pivot not at all.
    rect.SetAnchoredPosition(around.anchoredPosition() +
                             Vector2{(2.0f * around.pivot().x - 1.0f) * outset, (2.0f * around.pivot().y - 1.0f) * outset});
    focus.GetComponent<Image>()->SetRaycastTarget(false);
    focus.transform().SetSiblingIndex(target.transform().GetSiblingIndex()); // drawn behind it
    focus.SetActive(false);
    return focus;
}

/*
 * Builds, copies and animates short texts that fade in and out over the game. CreateTemplate runs
 * a blueprint once, checks the result and keeps the blueprint in it; CreateObject runs it again
 * for each clone and copies the template's look. ShowFloatingText clears what an earlier showing
 * left running, sets the content, starts the tweens and leaves a coroutine to call ReturnToPool at
 * the end. It neither activates the object nor puts it at its starting point; both are left to the
 * caller.
 */
#include "interface/GUIFloatingText.h"

#include "content/SpriteData.h"
#include "foundation/Wiring.h"
#include "interface/DisplaySettings.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/TweenService.h"
#include "platform/ui/GroupFade.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITweens.h"

using namespace Engine;

GUIFloatingText* GUIFloatingText::CreateTemplate(Scene& scene, Template blueprint, Transform* parent)
{
    scene.BeginConstruction();
    GameObject& root = blueprint(scene, parent);
    // Switched off before construction ends, so the template is never active outside the
    // construction bracket.
    root.SetActive(false);
    scene.EndConstruction();
    auto* text = root.GetComponent<GUIFloatingText>();
    // Every clone is built by the same blueprint: what the template has, each clone has.
    if (text == nullptr)
        throw WiringError("a floating-text blueprint puts no GUIFloatingText on its root");
    Wiring::RequireNow("GUIFloatingText", "m_FloatingText", text->m_FloatingText);
    Wiring::RequireNow("GUIFloatingText", "m_Icon", text->m_Icon);
    Wiring::RequireNow("GUIFloatingText", "m_CanvasGroup", text->m_CanvasGroup);
    // Moved only here, after its last call above; a moved-from blueprint must not be run again.
    text->m_Blueprint = std::move(blueprint);
    return text;
}

GameObject& GUIFloatingText::BuildStandard(Scene& scene, Transform* parent)
{
    GameObject& root = scene.CreateObject("FloatingText", parent);
    auto& fade = root.AddComponent<GroupFade>();
    // Keeps a passing text from taking presses meant for the controls beneath it.
    fade.SetBlocksRaycasts(false);
    fade.SetInteractable(false);

    // Wide enough for the longest message at the largest text size; longer ones shrink.
    constexpr Vector2 c_Size{1000.0f, 140.0f};
    UIRect::Of(root).SetSize(c_Size);
    // Drawn first, under the text.
    GameObject& shadowObject = scene.CreateObject("Shadow", &root.transform());
    UIRect::Of(shadowObject).SetSize(c_Size);
    auto& shadow = shadowObject.AddComponent<TextLabel>();
    UiKit::FollowTextSize(shadow);

    GameObject& label = scene.CreateObject("Text", &root.transform());
    UIRect::Of(label).SetSize(c_Size);
    auto& text = label.AddComponent<TextLabel>();
    UiKit::FollowTextSize(text);

    GameObject& iconObject = scene.CreateObject("Icon", &root.transform());
    UIRect::Of(iconObject).SetSize({44.0f, 44.0f});
    auto& icon = iconObject.AddComponent<Image>();
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);

    auto& floating = root.AddComponent<GUIFloatingText>();
    floating.m_FloatingText = &text;
    floating.m_Shadow = &shadow;
    floating.m_Icon = &icon;
    floating.m_CanvasGroup = &fade;
    return root;
}

IPoolable* GUIFloatingText::CreateObject(ReturnAction onReturn, Transform* parent)
{
    // Without a blueprint, which CreateTemplate or an earlier CreateObject stores, there is
    // nothing to build from, and the caller gets null.
    if (!m_Blueprint)
        return nullptr;
    Scene& s = scene();
    s.BeginConstruction();
    GameObject& root = m_Blueprint(s, parent);
    root.SetActive(false);
    s.EndConstruction();
    auto* clone = root.GetComponent<GUIFloatingText>();
    if (clone == nullptr)
        return nullptr;
    // The blueprint rebuilds only the structure, so values set on the template afterwards are
    // carried over one by one. A new adjustable field must join this list, or clones keep its
    // default.
    clone->m_Blueprint = m_Blueprint;
    clone->m_ReturnToPool = std::move(onReturn);
    clone->m_SpriteData = m_SpriteData;
    clone->m_WhiteColor = m_WhiteColor;
    clone->m_RedColor = m_RedColor;
    clone->m_YellowColor = m_YellowColor;
    clone->m_PurpleColor = m_PurpleColor;
    clone->m_LightBlue = m_LightBlue;
    clone->m_Green = m_Green;
    clone->IconScale = IconScale;
    clone->IconGap = IconGap;
    clone->ShadowColor = ShadowColor;
    clone->ShadowOffset = ShadowOffset;
    return clone;
}

// The object is switched off before it is handed over, so the callback receives it already hidden.
// Without a callback it just stays hidden.
void GUIFloatingText::ReturnToPool()
{
    gameObject().SetActive(false);
    if (m_ReturnToPool)
        m_ReturnToPool(*this);
}

Color GUIFloatingText::ColorOf(e_TextColor color) const
{
    switch (color) {
    case e_TextColor::White: return m_WhiteColor;
    case e_TextColor::Red: return m_RedColor;
    case e_TextColor::Yellow: return m_YellowColor;
    case e_TextColor::Purple: return m_PurpleColor;
    case e_TextColor::LightBlue: return m_LightBlue;
    case e_TextColor::Green: return m_Green;
    }
    return Color::White();
}

// Measures the label as it is now, so the text, its font size and its alignment must be set before
// this runs.
void GUIFloatingText::PlaceIcon(bool IsUI)
{
    const float size = m_FloatingText->shownFontSize() * IconScale;
    UIRect& iconRect = UIRect::Of(m_Icon->gameObject());
    iconRect.SetSize({size, size});
    // The icon sits just left of the text's first letter.
    const float width = m_FloatingText->preferredSize().x;
    // Centred text starts half its width left of the middle, field text at 0. For a centred text
    // 200 wide, an icon of 40 and a gap of 6, the icon's middle lands at -100 - 6 - 20 = -126.
    const float left = IsUI ? -width / 2.0f : 0.0f;
    iconRect.SetAnchoredPosition({left - IconGap - size / 2.0f, 0.0f});
    m_Icon->gameObject().SetActive(m_Icon->sprite().HasPicture());
}

void GUIFloatingText::ShowFloatingText(const std::string& text, e_TextColor color, Transform* /*position*/,
                                       e_Icon icon, float fontSize, float duration, float alpha, float moveY,
                                       float moveX, bool randomMoveX, bool moveYUpDown, bool scaleDown, bool IsUI)
{
    TweenService& tweens = Tweens::Service();
    // A text shown again may still have tweens running and a ReturnAfter waiting; left alone, the
    // old wait would hide the new message too early.
    tweens.Kill(gameObject());
    StopAllCoroutines();

    // 1. Text, size, colour and icon.
    m_FloatingText->SetText(text);
    m_FloatingText->SetFontSize(fontSize);
    m_FloatingText->SetColor(ColorOf(color));
    Sprite sprite;
    switch (icon) {
    case e_Icon::Coin: sprite = m_SpriteData->Coin; break;
    case e_Icon::Gem: sprite = m_SpriteData->Gem; break;
    case e_Icon::CriticalStrike: sprite = m_SpriteData->CriticalStrike; break;
    case e_Icon::Info: sprite = m_SpriteData->Info; break;
    // Any other icon value gets the transparent picture, which also replaces the sprite of an
    // earlier showing.
    default: sprite = m_SpriteData->TransparentImage; break;
    }
    m_Icon->SetSprite(sprite);

    // 2. Centred over its point in the interface; starting at its point on the play field.
    UIRect& labelRect = UIRect::Of(m_FloatingText->gameObject());
    if (IsUI) {
        m_FloatingText->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
        labelRect.SetPivot({0.5f, 0.5f});
    } else {
        m_FloatingText->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
        labelRect.SetPivot({0.0f, 0.5f});
    }
    labelRect.SetAnchoredPosition({0.0f, 0.0f});
    if (m_Shadow != nullptr) {
        m_Shadow->SetText(text);
        m_Shadow->SetFontSize(fontSize);
        m_Shadow->SetColor(ShadowColor);
        m_Shadow->SetAlignment(m_FloatingText->horizontalAlignment(), m_FloatingText->verticalAlignment());
        UIRect& shadowRect = UIRect::Of(m_Shadow->gameObject());
        // The shadow takes the label's pivot as well as its alignment, so both texts start from
        // the same point. The shift grows with the letters: a shown size of 40 and a ShadowOffset
        // of 0.05 move it 2 units right and 2 down.
        shadowRect.SetPivot(labelRect.pivot());
        const float offset = m_FloatingText->shownFontSize() * ShadowOffset;
        shadowRect.SetAnchoredPosition({offset, -offset});
    }
    PlaceIcon(IsUI);

    // 3, 4. Fade in, then out after the duration.
    m_CanvasGroup->SetAlpha(0.0f);
    // Both fades are started now, and the delay of the second counts from the start, not from the
    // end of the first. With a duration of 1 the text is at full strength after 0.15 seconds,
    // begins to fade at 1 and is gone at 1.5.
    UITweens::FadeTo(*m_CanvasGroup, alpha, 0.15f).SetEase(Ease::OutQuad);
    UITweens::FadeTo(*m_CanvasGroup, 0.0f, 0.5f).SetEase(Ease::OutQuad).SetDelay(duration);

    // With reduced motion the text only fades, where it starts, at its own size.
    if (DisplaySettings::Current().ReducedMotion) {
        // An earlier showing may have been stopped in the middle of its shrinking, so the size is
        // put back explicitly.
        transform().SetLocalScale(1.0f);
        StartCoroutine(ReturnAfter(duration + 0.75f));
        return;
    }

    // 5. Shrink in from three times the size.
    if (scaleDown) {
        transform().SetLocalScale(3.0f);
        tweens.Scale(transform(), 1.0f, 0.15f).SetEase(Ease::OutQuad);
    }

    // 6. Sideways drift.
    if (moveX != 0.0f) {
        const float travel = randomMoveX ? Random::Range(-moveX, moveX) : moveX;
        tweens.MoveX(transform(), travel, duration + 0.65f).SetEase(Ease::OutQuad).SetRelative();
    }

    // 7. Dip a fifth of the way down, then rise; or a slow straight rise.
    if (moveY != 0.0f) {
        if (moveYUpDown) {
            // The rise waits 0.15 seconds, exactly as long as the dip lasts, so the two do not
            // pull on the height together. With moveY 100 the text dips by 20 and then rises by
            // 100, while the straight rise below covers only 20.
            tweens.MoveY(transform(), -moveY / 5.0f, 0.15f).SetEase(Ease::OutQuad).SetRelative();
            tweens.MoveY(transform(), moveY, duration + 0.5f).SetEase(Ease::InQuad).SetRelative().SetDelay(0.15f);
        } else {
            tweens.MoveY(transform(), moveY / 5.0f, duration + 0.5f).SetEase(Ease::Linear).SetRelative();
        }
    }

    // 8. Back to the pool once every tween has ended.
    StartCoroutine(ReturnAfter(duration + 0.75f));
}

Routine GUIFloatingText::ReturnAfter(float seconds)
{
    co_await WaitForSeconds(seconds);
    ReturnToPool();
}

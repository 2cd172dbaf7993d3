/*
 * Builds the level-up banner once and replays it on demand. Build makes a root as wide as its
 * layer with a glow and a band under it, hands their pointers to the component and leaves the root
 * inactive. Show first clears what an earlier run left, then sets the starting pose and queues all
 * the tweens up front, with delays for the exit. A coroutine given the same total duration
 * switches the root off at the end.
 */
#include "interface/LevelUpBanner.h"

#include "interface/DisplaySettings.h"
#include "interface/IAudioManager.h"
#include "interface/UiKit.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"
#include "platform/audio/SoundSynth.h"
#include "platform/ui/GroupFade.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITweens.h"

#include <string>

using namespace Engine;

namespace {
constexpr float c_Height = 200.0f;
constexpr float c_Above = 160.0f; // over the canvas's middle, among the blocks
// The banner is as wide as its layer, so shifting it by 1080 units moves its rect out of a layer
// up to 1080 wide.
constexpr float c_Travel = 1080.0f;
} // namespace

LevelUpBanner& LevelUpBanner::Build(Scene& scene, Transform& layer)
{
    GameObject& root = scene.CreateObject("LevelUpBanner", &layer);
    UIRect& rect = UIRect::Of(root);
    rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    rect.SetSizeDelta({0.0f, c_Height});
    rect.SetAnchoredPosition({0.0f, c_Above});
    auto& fade = root.AddComponent<GroupFade>();
    fade.SetBlocksRaycasts(false);
    fade.SetInteractable(false);
    const ProceduralArt::Sprites art = ProceduralArt::Ensure(TextureRegistry::Shared());

    GameObject& glow = scene.CreateObject("Glow", &root.transform());
    UIRect& glowRect = UIRect::Of(glow);
    glowRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    glowRect.SetSize({1000.0f, 2.4f * c_Height});
    auto& glowImage = glow.AddComponent<Image>();
    glowImage.SetSprite(art.glow);
    glowImage.SetColor({UiKit::Palette::Selected.r, UiKit::Palette::Selected.g, UiKit::Palette::Selected.b, 0.8f});
    glowImage.SetRaycastTarget(false);

    GameObject& band = UiKit::Panel(scene, root.transform(), "Band",
                                    {UiKit::Palette::Panel.r, UiKit::Palette::Panel.g, UiKit::Palette::Panel.b, 0.92f});
    UIRect::Of(band).Stretch(UiKit::Margin, UiKit::Gap, UiKit::Margin, UiKit::Gap);
    band.GetComponent<Image>()->SetRaycastTarget(false);
    TextLabel& text = UiKit::Label(scene, band.transform(), "Text", "", UiKit::Type::Title, UiKit::Palette::Accent);

    auto& banner = root.AddComponent<LevelUpBanner>();
    banner.m_Fade = &fade;
    banner.m_Text = &text;
    banner.m_Glow = &glow.transform();
    banner.m_Chime = SoundSynth::Make("levelup");
    root.SetActive(false);
    return banner;
}

void LevelUpBanner::PlaceAt(float x) { UIRect::Of(gameObject()).SetAnchoredPosition({x, c_Above}); }

void LevelUpBanner::Show(int level)
{
    GameObject& root = gameObject();
    TweenService& tweens = Tweens::Service();
    tweens.Kill(root);
    // The glow's scale is tweened on its own object, so it is stopped separately.
    tweens.Kill(m_Glow->gameObject());
    // An earlier run's pending switch-off would otherwise hide this one partway through.
    StopAllCoroutines();
    root.SetActive(true);
    m_Text->SetText("Level " + std::to_string(level));
    if (m_AudioManager != nullptr && m_Chime)
        m_AudioManager->PlaySound(m_Chime, 0.8f);

    m_Fade->SetAlpha(0.0f);
    // An earlier run may have left the glow at 1.15, and the reduced-motion path never scales it,
    // so it needs this reset.
    m_Glow->SetLocalScale(1.0f);
    if (DisplaySettings::Current().ReducedMotion) {
        PlaceAt(0.0f);
        UITweens::FadeTo(*m_Fade, 1.0f, 0.2f).SetEase(Ease::OutQuad);
        // Starts at 0.2 + 0.9 = 1.1 s and ends at 1.5 s, the moment the switch-off below is due.
        UITweens::FadeTo(*m_Fade, 0.0f, 0.4f).SetEase(Ease::OutQuad).SetDelay(0.2f + c_Hold);
        StartCoroutine(SwitchOffAfter(0.2f + c_Hold + 0.4f));
        return;
    }
    // In from the left, a glow swelling behind it, then out to the right.
    PlaceAt(-c_Travel);
    UIRect* rect = &UIRect::Of(root);
    auto x = [rect] { return rect->anchoredPosition().x; };
    auto setX = [this](float v) { PlaceAt(v); };
    tweens.Value(root, x, setX, 0.0f, c_In).SetEase(Ease::OutBack);
    // Waits out the entry and the hold, 0.35 + 0.9 = 1.25 s, and ends at 1.6 s, the total passed
    // to SwitchOffAfter.
    tweens.Value(root, x, setX, c_Travel, c_Out).SetEase(Ease::InQuad).SetDelay(c_In + c_Hold);
    UITweens::FadeTo(*m_Fade, 1.0f, c_In).SetEase(Ease::OutQuad);
    UITweens::FadeTo(*m_Fade, 0.0f, c_Out).SetEase(Ease::InQuad).SetDelay(c_In + c_Hold);
    m_Glow->SetLocalScale(0.6f);
    // Takes 0.35 + 0.45 = 0.8 s, so the glow stops growing halfway through the hold.
    tweens.Scale(*m_Glow, 1.15f, c_In + c_Hold * 0.5f).SetEase(Ease::OutQuad);
    StartCoroutine(SwitchOffAfter(c_In + c_Hold + c_Out));
}

Routine LevelUpBanner::SwitchOffAfter(float seconds)
{
    co_await WaitForSeconds(seconds);
    gameObject().SetActive(false);
}

/*
 * Builds the achievement banner at the top centre of the "UI" canvas and hands its parts to the UI
 * manager. Two empty objects mark where the banner stands when shown and when hidden; the banner
 * itself starts at the hidden place and inactive. Nothing here moves it or fills in its texts. The
 * canvas must already be in the scene when Build runs, and the scene and UI manager in `parts`
 * must be set.
 */
#include "scene/AchievementBannerView.h"

#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "scene/GameSceneParts.h"

using namespace Engine;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units: as wide as the screens' cards, just under the status bar when shown.
constexpr float c_Width = 900.0f;
constexpr float c_Height = 170.0f;
constexpr float c_ShownTop = 210.0f; // below the canvas's top edge
constexpr float c_Icon = 110.0f;
constexpr Color c_Ground{0.20f, 0.16f, 0.36f, 0.98f};

// An empty place at the top centre of the canvas, `down` below its top edge (negative: above).
Transform& Place(Scene& scene, Transform& canvas, const char* name, float down)
{
    GameObject& object = scene.CreateObject(name, &canvas);
    UIRect& rect = UIRect::Of(object);
    // Anchor and pivot are both the top centre, so the anchored position measures from the
    // canvas's top edge to the rect's own top edge. Upward is positive, hence the minus sign: 210
    // down becomes -210.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSize({c_Width, c_Height});
    rect.SetAnchoredPosition({0.0f, -down});
    return object.transform();
}
} // namespace

void AchievementBannerView::Build(const GameSceneParts& parts)
{
    Scene& scene = *parts.scene;
    GameObject* canvasObject = scene.Find("UI");
    // Without a canvas, nothing is built and the manager's banner fields stay as they were.
    if (canvasObject == nullptr)
        return;
    Transform& canvas = canvasObject->transform();
    UIManager& ui = *parts.ui;
    ui.AchievementOnScreenPosition = &Place(scene, canvas, "AchievementBannerShown", c_ShownTop);
    // Raised by its own height plus a margin, so that its lower edge, too, clears the top of the
    // canvas.
    ui.AchievementOffScreenPosition = &Place(scene, canvas, "AchievementBannerHidden", -(c_Height + UiKit::Margin));

    GameObject& banner = UiKit::Panel(scene, canvas, "AchievementBanner", c_Ground);
    UIRect& rect = UIRect::Of(banner);
    // The same anchors, pivot and size as the two places, so a position taken from either one fits
    // the banner as it is. Change them together.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSize({c_Width, c_Height});
    rect.SetAnchoredPosition({0.0f, c_Height + UiKit::Margin});
    banner.GetComponent<Image>()->SetRaycastTarget(false); // presses pass to what lies under it

    Image& icon = UiKit::Icon(scene, banner.transform(), "Icon", ui.m_SpriteData.Star);
    UIRect& iconRect = UIRect::Of(icon.gameObject());
    iconRect.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    iconRect.SetPivot({0.0f, 0.5f});
    iconRect.SetSize({c_Icon, c_Icon});
    iconRect.SetAnchoredPosition({UiKit::Margin, 0.0f});
    const float textLeft = UiKit::Margin + c_Icon + UiKit::Margin;

    TextLabel& caption = UiKit::Label(scene, banner.transform(), "Caption", "Achievement reached!", UiKit::Type::Small,
                                      Palette::TextMuted, HorizontalAlignment::Left);
    // The vertical insets take 120 and 12 of the 170 units, which leaves a band 38 high. The name
    // gets 68 and the description 50, so neighbouring bands overlap by a few units.
    UIRect::Of(caption.gameObject()).Stretch(textLeft, c_Height - 50.0f, UiKit::Margin, 12.0f);
    TextLabel& name = UiKit::Label(scene, banner.transform(), "Name", "", UiKit::Type::Heading, Palette::Gold,
                                   HorizontalAlignment::Left);
    UIRect::Of(name.gameObject()).Stretch(textLeft, 58.0f, UiKit::Margin, 44.0f);
    TextLabel& description = UiKit::Label(scene, banner.transform(), "Description", "", UiKit::Type::Caption, Palette::Text,
                                          HorizontalAlignment::Left);
    UIRect::Of(description.gameObject()).Stretch(textLeft, 12.0f, UiKit::Margin, c_Height - 62.0f);
    ui.m_AchievementCompletedPopup = &banner;
    ui.m_AchievementNameText = &name;
    ui.m_AchievementDescriptionText = &description;
    banner.SetActive(false);
}

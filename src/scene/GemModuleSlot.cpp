#include "scene/GemModuleSlot.h"

#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "modules/ModuleManager.h"
#include "modules/ModulePremium.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "rewards/AchievementManager.h"
#include "scene/BallCardParts.h"
#include "scene/GameSceneParts.h"

using namespace Engine;
using Part = BallCardParts;
namespace Palette = UiKit::Palette;

namespace {
constexpr float c_Pad = 20.0f;
constexpr float c_PictureSide = 150.0f;
constexpr float c_ButtonWidth = 270.0f;
constexpr float c_LevelWidth = 150.0f;
constexpr float c_BarHeight = 36.0f;

// The picture on a raised square at the card's left.
Image& BuildPicture(Scene& scene, Transform& card)
{
    GameObject& frame = Part::Box(scene, card, "Picture", {0.0f, 0.5f}, {c_PictureSide, c_PictureSide}, {c_Pad, 0.0f});
    GameObject& ground = UiKit::Panel(scene, frame.transform(), "Frame", Palette::PanelRaised);
    ground.GetComponent<Image>()->SetRaycastTarget(false);
    GameObject& picture = Part::Box(scene, frame.transform(), "Image", {0.5f, 0.5f},
                                    {c_PictureSide * 0.72f, c_PictureSide * 0.72f}, {0.0f, 0.0f});
    auto& image = picture.AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// The level against the maximum: a dark track, a fill in the gems' colour and "3 / 25" over it.
ProgressBar& BuildBar(Scene& scene, Transform& card, Vector2 size, Vector2 at, TextLabel** values)
{
    GameObject& track = UiKit::Panel(scene, card, "Bar", Palette::Bar);
    Part::Place(track, {0.0f, 0.0f}, size, at);
    track.GetComponent<Image>()->SetRaycastTarget(false);
    // The gems' colour let through the track a little, so the white "5 / 5" stays readable
    // over a full bar.
    Color tone = Palette::Gem;
    tone.a = 0.6f;
    GameObject& fill = UiKit::Panel(scene, track.transform(), "Fill", tone);
    fill.GetComponent<Image>()->SetRaycastTarget(false);
    auto& bar = track.AddComponent<ProgressBar>();
    bar.SetFillImage(fill.GetComponent<Image>());
    GameObject& line = scene.CreateObject("Values", &track.transform());
    UIRect::Of(line).Stretch();
    *values = &UiKit::Label(scene, line.transform(), "Text", "", UiKit::Type::Small, Palette::Text);
    return bar;
}
} // namespace

ModulePremium& GemModuleSlot::Build(Scene& scene, Transform& list, const std::string& name, float width,
                                    const GameSceneParts& parts)
{
    GameObject& card = UiKit::Panel(scene, list, name, Palette::Panel);
    Part::Place(card, {0.5f, 1.0f}, {width, Height}, {0.0f, 0.0f});
    auto& slot = card.AddComponent<ModulePremium>();
    slot.m_ModuleManager = parts.modules;
    slot.m_ResourceManager = parts.resources;
    slot.m_PlayerManager = parts.players;
    slot.m_UIManager = parts.ui;
    slot.m_BallManager = parts.balls;
    slot.m_AchievementManager = parts.achievements;

    Transform& into = card.transform();
    slot.m_ModuleImage = &BuildPicture(scene, into);

    // The words between the picture and the button: title, description, then level and bar.
    const float left = c_Pad + c_PictureSide + c_Pad;
    const float text = width - left - c_ButtonWidth - 2.0f * c_Pad;
    GameObject& title = Part::Box(scene, into, "Title", {0.0f, 1.0f}, {text, 60.0f}, {left, -18.0f});
    slot.m_ModuleName = &UiKit::Label(scene, title.transform(), "Text", "", UiKit::Type::Body, Palette::Text,
                                      HorizontalAlignment::Left);
    GameObject& description = Part::Box(scene, into, "Description", {0.0f, 1.0f}, {text, 46.0f}, {left, -84.0f});
    slot.m_ModuleDescription = &UiKit::Label(scene, description.transform(), "Text", "", UiKit::Type::Small,
                                             Palette::TextMuted, HorizontalAlignment::Left);
    GameObject& level = Part::Box(scene, into, "Level", {0.0f, 0.0f}, {c_LevelWidth, 46.0f}, {left, 22.0f});
    slot.m_ModuleLevel = &UiKit::Label(scene, level.transform(), "Text", "", UiKit::Type::Caption, Palette::Gem,
                                       HorizontalAlignment::Left);
    slot.m_Slider = &BuildBar(scene, into, {text - c_LevelWidth, c_BarHeight}, {left + c_LevelWidth, 27.0f},
                              &slot.m_SliderMinMaxValues);

    // The buy button: a gem before the price.
    TextLabel* price = nullptr;
    Button& button = Part::PriceButton(scene, into, "UpgradeButton", parts.ui->m_SpriteData, UiKit::Type::Body, &price);
    Part::Place(button.gameObject(), {1.0f, 0.5f}, {c_ButtonWidth, UiKit::ButtonHeight}, {-c_Pad, 0.0f});
    GameObject& gem = button.transform().Find("Coin")->gameObject();
    gem.SetName("Gem");
    gem.GetComponent<Image>()->SetSprite(parts.ui->m_SpriteData.Gem);
    slot.m_ModuleUpgradeCost = price;
    slot.m_UpgradeButton = &button;
    ModulePremium* self = &slot;
    button.AddListener([self] { self->UpgradeModule(); });
    return slot;
}

#include "scene/GemModuleSlot.h"

#include "economy/ResourceManager.h"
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
#include "roster/BallManager.h"
#include "scene/BallCardParts.h"
#include "scene/GameSceneParts.h"

#include <algorithm>
#include <string>

using namespace Engine;
using Part = BallCardParts;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units inside a slot card, as in a coin module's.
constexpr float c_Pad = 22.0f;
constexpr float c_Picture = 180.0f;
constexpr float c_RightColumn = 270.0f; // level and buy button
constexpr float c_TitleHeight = 58.0f;
constexpr float c_ButtonHeight = 104.0f;
constexpr float c_BarHeight = 34.0f;
constexpr float c_Gap = 4.0f; // between the title, the description and the bar

// The level bar: a dark track, a fill in the gems' colour stretched from its left, the
// "n / max" on top. The fill lets the track through a little, so the count stays readable
// over a full bar.
ProgressBar& LevelBar(Scene& scene, Transform& parent, float width, TextLabel** count)
{
    GameObject& track = Part::Box(scene, parent, "Slider", {0.0f, 0.0f}, {width, c_BarHeight},
                                  {c_Pad + c_Picture + c_Pad, c_Pad});
    auto& back = track.AddComponent<Image>();
    back.SetColor(Palette::Bar);
    back.SetRaycastTarget(false);
    GameObject& fillObject = scene.CreateObject("Fill", &track.transform());
    UIRect::Of(fillObject).Stretch();
    auto& fill = fillObject.AddComponent<Image>();
    Color tone = Palette::Gem;
    tone.a = 0.6f;
    fill.SetColor(tone);
    fill.SetRaycastTarget(false);
    auto& bar = track.AddComponent<ProgressBar>();
    bar.SetFillImage(&fill);
    bar.SetValueWithoutNotify(0.0f);
    *count = &UiKit::Label(scene, track.transform(), "MinMax", "0 / 0", UiKit::Type::Small);
    return bar;
}
} // namespace

ModulePremium& GemModuleSlot::Build(const GameSceneParts& parts, Transform& list, int index, float top, float height)
{
    Scene& scene = *parts.scene;
    GameObject& card = UiKit::Panel(scene, list, "GemModule" + std::to_string(index), Palette::Panel);
    UIRect& rect = UIRect::Of(card);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, -top});
    const float width = UIRect::Of(list.gameObject()).size().x;
    const float left = c_Pad + c_Picture + c_Pad;
    const float middle = width - left - (c_RightColumn + 2.0f * c_Pad);

    auto& slot = card.AddComponent<ModulePremium>();
    slot.m_ModuleManager = parts.modules;
    slot.m_ResourceManager = parts.resources;
    slot.m_PlayerManager = parts.players;
    slot.m_UIManager = parts.ui;
    slot.m_BallManager = parts.balls;
    slot.m_AchievementManager = parts.achievements;
    slot.m_ID = index;

    const float picture = std::min(c_Picture, height - 2.0f * c_Pad);
    GameObject& frame = Part::Box(scene, card.transform(), "Picture", {0.0f, 0.5f}, {picture, picture},
                                  {c_Pad + 0.5f * (c_Picture - picture), 0.0f});
    slot.m_ModuleImage = &UiKit::Icon(scene, frame.transform(), "Image", Sprite{});

    GameObject& title = Part::Box(scene, card.transform(), "Title", {0.0f, 1.0f}, {middle, c_TitleHeight}, {left, -c_Pad});
    slot.m_ModuleName = &UiKit::Label(scene, title.transform(), "Text", "", UiKit::Type::Body, Palette::Text,
                                      HorizontalAlignment::Left);
    GameObject& description =
        Part::Box(scene, card.transform(), "Description", {0.0f, 1.0f},
                  {middle, height - c_TitleHeight - c_BarHeight - 2.0f * c_Pad - 3.0f * c_Gap},
                  {left, -(c_Pad + c_TitleHeight + c_Gap)});
    slot.m_ModuleDescription = &UiKit::Label(scene, description.transform(), "Text", "", UiKit::Type::Small,
                                             Palette::TextMuted, HorizontalAlignment::Left, VerticalAlignment::Top);
    slot.m_ModuleDescription->SetWordWrap(true);
    slot.m_Slider = &LevelBar(scene, card.transform(), middle, &slot.m_SliderMinMaxValues);

    GameObject& level =
        Part::Box(scene, card.transform(), "Level", {1.0f, 1.0f}, {c_RightColumn, c_TitleHeight}, {-c_Pad, -c_Pad});
    slot.m_ModuleLevel = &UiKit::Label(scene, level.transform(), "Text", "LVL 0", UiKit::Type::Caption, Palette::Gem,
                                       HorizontalAlignment::Center);

    // The buy button: a gem before the price.
    Button& buy = Part::PriceButton(scene, card.transform(), "UpgradeButton", parts.ui->m_SpriteData, UiKit::Type::Caption,
                                    &slot.m_ModuleUpgradeCost);
    Part::Place(buy.gameObject(), {1.0f, 0.0f}, {c_RightColumn, c_ButtonHeight}, {-c_Pad, c_Pad});
    GameObject& gem = buy.transform().Find("Coin")->gameObject();
    gem.SetName("Gem");
    gem.GetComponent<Image>()->SetSprite(parts.ui->m_SpriteData.Gem);
    ModulePremium* target = &slot;
    buy.AddListener([target] { target->UpgradeModule(); });
    slot.m_UpgradeButton = &buy;
    return slot;
}

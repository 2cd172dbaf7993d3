#include "scene/CoinModuleSlot.h"

#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "modules/Module.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "scene/BallCardParts.h"
#include "scene/GameSceneParts.h"
#include "interface/AudioManager.h"
#include "rewards/AchievementManager.h"
#include "economy/ResourceManager.h"
#include "modules/ModuleManager.h"
#include "roster/BallManager.h"

using namespace Engine;
using Part = BallCardParts;
namespace Palette = UiKit::Palette;

namespace {
// Canvas units inside a slot card.
constexpr float c_Pad = 22.0f;
constexpr float c_Picture = 180.0f;
constexpr float c_RightColumn = 270.0f; // level and buy button
constexpr float c_ButtonHeight = 104.0f;
constexpr float c_BarHeight = 34.0f;

// The level bar: a dark track, a green fill stretched from its left, the "n / max" on top.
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
    fill.SetColor(Palette::Primary);
    fill.SetRaycastTarget(false);
    auto& bar = track.AddComponent<ProgressBar>();
    bar.SetFillImage(&fill);
    bar.SetValueWithoutNotify(0.0f);
    *count = &UiKit::Label(scene, track.transform(), "MinMax", "0 / 0", UiKit::Type::Small);
    return bar;
}

// Covers the slot while its tier is closed: dimmed, with a lock and what opens it. It takes
// the presses that land on the slot.
GameObject& LockedOverlay(Scene& scene, Transform& slot, const std::string& text)
{
    GameObject& overlay = UiKit::Panel(scene, slot, "LockedOverlay", {0.07f, 0.075f, 0.15f, 0.94f});
    const Sprite lock = ProceduralArt::EnsureScreenIcons(TextureRegistry::Shared()).lock;
    GameObject& icon = Part::Box(scene, overlay.transform(), "Lock", {0.0f, 0.5f}, {110.0f, 110.0f}, {c_Pad + 35.0f, 0.0f});
    UiKit::Icon(scene, icon.transform(), "Image", lock);
    TextLabel& label = UiKit::Label(scene, overlay.transform(), "Text", text, UiKit::Type::Caption, Palette::TextMuted,
                                    HorizontalAlignment::Left);
    UIRect::Of(label.gameObject()).Stretch(c_Pad + c_Picture + c_Pad, c_Pad, c_Pad, c_Pad);
    label.SetWordWrap(true);
    return overlay;
}
} // namespace

Module& CoinModuleSlot::Build(const GameSceneParts& parts, Transform& tier, int index, float top, float height,
                              const std::string& lockedText)
{
    Scene& scene = *parts.scene;
    GameObject& card = UiKit::Panel(scene, tier, "Module" + std::to_string(index), Palette::Panel);
    UIRect& rect = UIRect::Of(card);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, -top});
    const float width = UIRect::Of(tier.gameObject()).size().x;
    const float middle = width - (c_Pad + c_Picture + c_Pad) - (c_RightColumn + 2.0f * c_Pad);

    auto& module = card.AddComponent<Module>();
    module.m_ModuleManager = parts.modules;
    module.m_ResourceManager = parts.resources;
    module.m_PlayerManager = parts.players;
    module.m_UIManager = parts.ui;
    module.m_BallManager = parts.balls;
    module.m_AudioManager = parts.audio;
    module.m_AchievementManager = parts.achievements;
    module.m_ID = index;

    GameObject& picture = Part::Box(scene, card.transform(), "Picture", {0.0f, 0.5f}, {c_Picture, c_Picture}, {c_Pad, 0.0f});
    module.m_ModuleImage = &UiKit::Icon(scene, picture.transform(), "Image", Sprite{});

    const float left = c_Pad + c_Picture + c_Pad;
    GameObject& title = Part::Box(scene, card.transform(), "Title", {0.0f, 1.0f}, {middle, 58.0f}, {left, -c_Pad});
    module.m_ModuleName = &UiKit::Label(scene, title.transform(), "Text", "", UiKit::Type::Body, Palette::Text,
                                        HorizontalAlignment::Left);
    GameObject& description = Part::Box(scene, card.transform(), "Description", {0.0f, 1.0f},
                                        {middle, height - 58.0f - c_BarHeight - 4.0f * c_Pad}, {left, -(c_Pad + 58.0f + 8.0f)});
    module.m_ModuleDescription = &UiKit::Label(scene, description.transform(), "Text", "", UiKit::Type::Small,
                                               Palette::TextMuted, HorizontalAlignment::Left, VerticalAlignment::Top);
    module.m_ModuleDescription->SetWordWrap(true);
    module.m_Slider = &LevelBar(scene, card.transform(), middle, &module.m_SliderMinMaxValues);

    GameObject& level = Part::Box(scene, card.transform(), "Level", {1.0f, 1.0f}, {c_RightColumn, 58.0f}, {-c_Pad, -c_Pad});
    module.m_ModuleLevel = &UiKit::Label(scene, level.transform(), "Text", "LVL 0", UiKit::Type::Caption, Palette::Accent,
                                         HorizontalAlignment::Center);
    Button& buy = Part::PriceButton(scene, card.transform(), "UpgradeButton", parts.ui->m_SpriteData, UiKit::Type::Caption,
                                    &module.m_ModuleUpgradeCost);
    Part::Place(buy.gameObject(), {1.0f, 0.0f}, {c_RightColumn, c_ButtonHeight}, {-c_Pad, c_Pad});
    buy.SetInteractable(false); // until its tier is first shown open with its price
    Module* target = &module;
    buy.AddListener([target] { target->UpgradeModule(); });
    module.m_UpgradeButton = &buy;

    module.m_LockedOverlay = &LockedOverlay(scene, card.transform(), lockedText);
    return module;
}

/*
 * Assembles one module slot by adding behaviour to a ready card layout. ModuleSlotCard makes the
 * card and returns its widgets; a Module component is then put on the card's own object and given
 * the scene's managers and those widgets. A press on the buy button goes straight to that Module's
 * UpgradeModule. The locked overlay is made last, once the card it has to cover exists.
 */
#include "scene/CoinModuleSlot.h"

#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "modules/Module.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "platform/ui/UIRect.h"
#include "scene/BallCardParts.h"
#include "scene/GameSceneParts.h"
#include "scene/ModuleSlotCard.h"
#include "interface/AudioManager.h"
#include "rewards/AchievementManager.h"
#include "economy/ResourceManager.h"
#include "modules/ModuleManager.h"
#include "roster/BallManager.h"

using namespace Engine;
using Part = BallCardParts;
namespace Palette = UiKit::Palette;

namespace {
constexpr float c_Pad = ModuleSlotCard::c_Pad;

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
    // The left inset is the card's own MiddleLeft, so the text stays lined up with the card's
    // middle column if that layout changes.
    UIRect::Of(label.gameObject()).Stretch(ModuleSlotCard::MiddleLeft(), c_Pad, c_Pad, c_Pad);
    label.SetWordWrap(true);
    return overlay;
}

} // namespace

Module& CoinModuleSlot::Build(const GameSceneParts& parts, Transform& tier, int index, float top, float height,
                              const std::string& lockedText)
{
    Scene& scene = *parts.scene;
    const ModuleSlotCard::Widgets card = ModuleSlotCard::Build(scene, tier, "Module" + std::to_string(index), top, height,
                                                               parts.ui->m_SpriteData, {Palette::Accent, Palette::Primary});

    auto& module = card.card->AddComponent<Module>();
    module.m_ModuleManager = parts.modules;
    module.m_ResourceManager = parts.resources;
    module.m_PlayerManager = parts.players;
    module.m_UIManager = parts.ui;
    module.m_BallManager = parts.balls;
    module.m_AudioManager = parts.audio;
    module.m_AchievementManager = parts.achievements;
    // This is the place within the tier, counted from 0 again in each tier, not a number across
    // the whole tab. Object names such as "Module0" repeat for the same reason, so a lookup by
    // name has to go through the tier.
    module.m_ID = index;
    module.m_ModuleImage = card.picture;
    module.m_ModuleName = card.title;
    module.m_ModuleDescription = card.description;
    module.m_Slider = card.slider;
    module.m_SliderMinMaxValues = card.sliderText;
    module.m_ModuleLevel = card.level;
    module.m_ModuleUpgradeCost = card.price;

    Button& buy = *card.buy;
    buy.SetInteractable(false); // until its tier is first shown open with its price
    // The listener keeps this plain pointer, so the Module must live as long as its button can be
    // pressed.
    Module* target = &module;
    buy.AddListener([target] { target->UpgradeModule(); });
    module.m_UpgradeButton = &buy;

    // Nothing here switches the overlay off, so a new slot starts out covered.
    module.m_LockedOverlay = &LockedOverlay(scene, card.card->transform(), lockedText);
    return module;
}

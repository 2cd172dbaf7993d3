/*
 * Turns the shared module card into a gem module slot: ModuleSlotCard lays out the widgets, a
 * ModulePremium on the card's own object receives them along with the managers, and the buy button
 * swaps its coin for a gem before its click is bound to the upgrade.
 */
#include "scene/GemModuleSlot.h"

#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "interface/UiKit.h"
#include "modules/ModuleManager.h"
#include "modules/ModulePremium.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/AchievementManager.h"
#include "roster/BallManager.h"
#include "scene/GameSceneParts.h"
#include "scene/ModuleSlotCard.h"

#include <string>

using namespace Engine;
namespace Palette = UiKit::Palette;

ModulePremium& GemModuleSlot::Build(const GameSceneParts& parts, Transform& list, int index, float top, float height)
{
    Scene& scene = *parts.scene;
    // The bar's fill lets the track through a little, so the count stays readable over a
    // full bar.
    Color fill = Palette::Gem;
    fill.a = 0.6f;
    const ModuleSlotCard::Widgets card = ModuleSlotCard::Build(scene, list, "GemModule" + std::to_string(index), top,
                                                               height, parts.ui->m_SpriteData, {Palette::Gem, fill});

    auto& slot = card.card->AddComponent<ModulePremium>();
    slot.m_ModuleManager = parts.modules;
    slot.m_ResourceManager = parts.resources;
    slot.m_PlayerManager = parts.players;
    slot.m_UIManager = parts.ui;
    slot.m_BallManager = parts.balls;
    slot.m_AchievementManager = parts.achievements;
    // The slot's position doubles as its module ID, so slot 0 stands for the first entry of the
    // authored gem modules.
    slot.m_ID = index;
    slot.m_ModuleImage = card.picture;
    slot.m_ModuleName = card.title;
    slot.m_ModuleDescription = card.description;
    slot.m_Slider = card.slider;
    slot.m_SliderMinMaxValues = card.sliderText;
    slot.m_ModuleLevel = card.level;
    slot.m_ModuleUpgradeCost = card.price;

    // The buy button: a gem before the price.
    Button& buy = *card.buy;
    // The shared card names its price icon "Coin", and that child must exist. After the renaming,
    // a search for "Coin" under this button finds nothing.
    GameObject& gem = buy.transform().Find("Coin")->gameObject();
    gem.SetName("Gem");
    gem.GetComponent<Image>()->SetSprite(parts.ui->m_SpriteData.Gem);
    // The listener copies this pointer, so it stays valid after Build returns, for as long as the
    // slot exists.
    ModulePremium* target = &slot;
    buy.AddListener([target] { target->UpgradeModule(); });
    slot.m_UpgradeButton = &buy;
    return slot;
}

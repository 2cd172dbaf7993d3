/*
 * Shows one coin module and sells its levels. The level is read from the module manager's list
 * each time, while the price is cached in ModuleCost by an open refresh, and both the
 * affordability check and the payment use that cached figure. A purchase pays, raises and saves
 * the level, lets the manager refresh the slots, then rebuilds the effect from the new level.
 * InitializeModule has to come first, since texts, price and effect are all worked out from the
 * module data it stores.
 */
#include "modules/Module.h"

#include "economy/ResourceManager.h"
#include "foundation/AchievementId.h"
#include "foundation/ModifierManager.h"
#include "foundation/SavedKeys.h"
#include "foundation/Wiring.h"
#include "interface/IAudioManager.h"
#include "interface/IUIManager.h"
#include "modules/ModuleManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralArt.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextureRegistry.h"
#include "rewards/IAchievementManager.h"
#include "roster/BallManager.h"

#include <cstddef>

namespace {
constexpr const char* c_MaxLevelReached = "Max Level Reached";
constexpr const char* c_NotEnoughCoins = "Not enough Coins";
} // namespace

void Module::InitializeModule(const ::ModuleData& moduleData)
{
    ModuleData = moduleData;
    Picture = Engine::ProceduralArt::EnsureModuleIcon(Engine::TextureRegistry::Shared(), ModuleData.Sprite);
    // Draws the closed look: the call returns before a price is computed or reported to the
    // manager.
    UpdateModule(0, false);
    if (Level() > 0)
        AddEffect(); // the saved level's bonus, back at load
}

int Module::Level() const
{
    const std::vector<int>& levels = m_ModuleManager->CoinModuleLevel;
    const auto id = static_cast<std::size_t>(ModuleData.ID);
    // An ID that is negative or past the end counts as level 0 instead of reading outside the
    // list.
    return ModuleData.ID >= 0 && id < levels.size() ? levels[id] : 0;
}

// Works from m_SlotTier and the present level, so the answer does not wait for a refresh to set
// m_Tier or ModuleCost.
float Module::Price() const { return CostAtTier(m_SlotTier); }

void Module::UpdateModule(int tier, bool isUnlocked)
{
    const int level = Level();
    // Has to be set before CalculateModuleCost below, which picks its multiplier by m_Tier.
    m_Tier = tier;
    m_ModuleImage->SetSprite(Picture);
    m_ModuleName->SetText(ModuleData.Name);
    m_ModuleDescription->SetText(FormatModuleDescriptionText());
    m_Slider->SetValue(static_cast<float>(level) / static_cast<float>(ModuleData.MaxLVL));
    m_SliderMinMaxValues->SetText(std::to_string(level) + " / " + std::to_string(ModuleData.MaxLVL));
    if (!isUnlocked) {
        // A closed tier: the overlay keeps whatever it shows.
        m_ModuleLevel->SetText("LVL 0");
        m_ModuleUpgradeCost->SetText("???");
        return;
    }
    m_LockedOverlay->SetActive(false);
    // Computed before the button is set, because CanModuleBeUpgraded compares the coins with
    // ModuleCost.
    ModuleCost = CalculateModuleCost();
    m_ModuleManager->UpdateUpgradeScreenNotification(ModuleCost, false);
    m_UpgradeButton->SetInteractable(CanModuleBeUpgraded());
    if (level < ModuleData.MaxLVL) {
        m_ModuleLevel->SetText("LVL " + std::to_string(level));
        m_ModuleUpgradeCost->SetText(m_UIManager->FormatNumber(ModuleCost, false, 2));
    } else {
        m_ModuleLevel->SetText("MAX");
        m_ModuleUpgradeCost->SetText("MAX");
    }
}

void Module::UpgradeModule()
{
    if (!CanModuleBeUpgraded()) {
        // The maximum is checked first, so a finished module gives that reason even when coins are
        // short too.
        const bool maxed = Level() >= ModuleData.MaxLVL;
        m_UIManager->SpawnFloatingText(maxed ? c_MaxLevelReached : c_NotEnoughCoins, nullptr,
                                       FloatingTextStyle::e_Style::Refusal);
        return;
    }
    // The payment refreshes the open screen once, still at the old level.
    m_ResourceManager->SubstractMoney(ModuleCost);
    const int level = ++m_ModuleManager->CoinModuleLevel[static_cast<std::size_t>(ModuleData.ID)];
    SavedKeys::CoinModuleLevel.Set(static_cast<std::size_t>(ModuleData.ID), level);
    // Comes after the raise, so that slots refreshed by this call are priced at the new level.
    m_ModuleManager->CoinModuleUpgraded();
    if (m_AudioManager->AudioLibrary.BallUpgrade)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.BallUpgrade, 1.0f);
    AddEffect();
    m_AchievementManager->UpdateAchievement(static_cast<int>(AchievementId::ModuleUpgrades), 1.0f);
}

void Module::AddEffect()
{
    if (Level() <= 0)
        return;
    // Value carries the whole bonus of the level rather than one step: 0.25 a level at level 3
    // gives 0.75.
    ModuleData.StatEffect.Value = CalculateModuleEffectValue();
    ModifierManager::AddEffect(ModuleData.StatEffect);
    m_ModuleDescription->SetText(FormatModuleDescriptionText());
    // Runs last, once the new value has been handed to the modifier manager.
    m_BallManager->CalculateBallStats();
}

// The growth is lowered by one for each full hundred levels of the module's maximum, and
// the price grows level by level in 32-bit floats.
float Module::CostAtTier(int tierId) const
{
    const ModuleOrderData& order = *m_ModuleManager->ModuleOrderData;
    const auto tier = static_cast<std::size_t>(tierId);
    // A tier outside CostTiers leaves the base cost unscaled; a negative one lands here too, as
    // the cast turns it into a huge index.
    float price = ModuleData.BaseCost * (tier < order.CostTiers.size() ? order.CostTiers[tier] : 1.0f);
    // Whole-number division: a maximum of 99 takes off 0 and one of 250 takes off 2. With a
    // modifier of 2.5 and a maximum of 250 the growth is 0.5, so a scaled base of 10 costs 10, 15
    // and 22.5 at levels 0, 1 and 2.
    const float growth = m_ModuleManager->ModuleCostModifier - static_cast<float>(ModuleData.MaxLVL / 100);
    for (int i = 0, level = Level(); i < level; ++i)
        price = price + growth * price;
    return price;
}

float Module::CalculateModuleEffectValue() const
{
    return ModuleData.BaseEffectValue * static_cast<float>(Level());
}

std::string Module::FormatModuleDescriptionText() const
{
    const NumberFormatter& f = m_UIManager->formatter();
    const float step = ModuleData.BaseEffectValue;
    const float level = static_cast<float>(Level());
    switch (ModuleData.StatEffect.Calculation) {
    // Multiply steps are fractions shown as percentages: a step of 0.25 at level 2 reads "+50%
    // (+25%)". Add steps are shown as they are.
    case StatEffect::e_Cal::Multiply:
        return ModuleData.Description + " <color=green>+" + f.General(step * level * 100.0f) + "% (+" +
               f.General(step * 100.0f) + "%)</color>";
    case StatEffect::e_Cal::Add:
        return ModuleData.Description + " <color=green>+" + f.General(step * level) + " (+" + f.General(step) +
               ")</color>";
    }
    // Reached only for a Calculation that is neither of the two; the whole text is then empty,
    // description included.
    return {};
}

bool Module::CanModuleBeUpgraded() const
{
    // Relies on ModuleCost being current, so a change of level or tier has to be followed by an
    // open refresh before this is asked again.
    return Level() < ModuleData.MaxLVL && m_ResourceManager->MoneyValue >= ModuleCost;
}

void Module::CheckWiring(Wiring& wiring) const
{
    wiring.Require("Module", "m_ModuleManager", m_ModuleManager);
    wiring.Require("Module", "m_ResourceManager", m_ResourceManager);
    wiring.Require("Module", "m_UIManager", m_UIManager);
    wiring.Require("Module", "m_BallManager", m_BallManager);
    wiring.Require("Module", "m_AudioManager", m_AudioManager);
    wiring.Require("Module", "m_AchievementManager", m_AchievementManager);
    wiring.Require("Module", "m_ModuleName", m_ModuleName);
    wiring.Require("Module", "m_ModuleDescription", m_ModuleDescription);
    wiring.Require("Module", "m_ModuleUpgradeCost", m_ModuleUpgradeCost);
    wiring.Require("Module", "m_ModuleLevel", m_ModuleLevel);
    wiring.Require("Module", "m_SliderMinMaxValues", m_SliderMinMaxValues);
    wiring.Require("Module", "m_UpgradeButton", m_UpgradeButton);
    wiring.Require("Module", "m_ModuleImage", m_ModuleImage);
    wiring.Require("Module", "m_Slider", m_Slider);
    wiring.Require("Module", "m_LockedOverlay", m_LockedOverlay);
}

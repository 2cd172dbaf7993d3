/*
 * Shows one gem module and sells its levels for gems. Level, price and effect are derived from the
 * manager's saved level and the authored module data; ModuleCost keeps the last computed price for
 * the button, the affordability check and the payment. A purchase spends the gems, raises and
 * saves the level, refreshes the gem slots and then renews the effect. The module data must be in
 * place before StartModule, which otherwise would work from the default module.
 */
#include "modules/ModulePremium.h"

#include "economy/ResourceManager.h"
#include "foundation/AchievementId.h"
#include "foundation/ModifierManager.h"
#include "foundation/SavedKeys.h"
#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "modules/ModuleManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "rewards/IAchievementManager.h"
#include "roster/BallManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr const char* c_MaxLevelReached = "Max Level Reached";
constexpr const char* c_NotEnoughGems = "Not enough Gems";
constexpr const char* c_Max = "MAX";
} // namespace

void ModulePremium::StartModule()
{
    // The saved level's effect comes back with the scene, before the first refresh shows it.
    AddEffect();
    UpdateModule(false);
}

int ModulePremium::Level() const
{
    const std::vector<int>& levels = m_ModuleManager->GemModuleLevel;
    const int id = ModuleData.ID;
    // The sign is tested before the cast, so a negative ID gives level 0, as does one past the
    // list.
    return id >= 0 && static_cast<std::size_t>(id) < levels.size() ? levels[static_cast<std::size_t>(id)] : 0;
}

// Recomputed on each call, and ModuleCost is left untouched.
float ModulePremium::Price() const { return CalculateModuleCost(); }

void ModulePremium::UpdateModule(bool /*isUnlocked*/)
{
    const int level = Level();
    // Needed before CanModuleBeUpgraded below, which compares the gems with this cached price.
    ModuleCost = CalculateModuleCost();
    m_ModuleImage->SetSprite(Picture);
    m_ModuleName->SetText(ModuleData.Name);
    m_ModuleDescription->SetText(FormatModuleDescriptionText());

    // Gem modules refresh whether or not their screen shows: one the gems can buy counts on
    // the upgrade screen's badge while it is closed.
    const bool affordable = CanModuleBeUpgraded();
    m_UpgradeButton->SetInteractable(affordable);
    if (affordable)
        m_UIManager->UpdateButtonNotifications(ModuleManager::c_UpgradeScreen, false);

    if (level < ModuleData.MaxLVL) {
        m_ModuleLevel->SetText("LVL " + std::to_string(level));
        m_ModuleUpgradeCost->SetText(m_UIManager->FormatNumber(ModuleCost, false, 2));
    } else {
        m_ModuleLevel->SetText(c_Max);
        m_ModuleUpgradeCost->SetText(c_Max);
    }
    // The divisor is held at 1 or more, so a module with a maximum of 0 does not divide by zero.
    m_Slider->SetValue(static_cast<float>(level) / static_cast<float>(std::max(1, ModuleData.MaxLVL)));
    m_SliderMinMaxValues->SetText(std::to_string(level) + " / " + std::to_string(ModuleData.MaxLVL));
}

void ModulePremium::UpgradeModule()
{
    if (!CanModuleBeUpgraded()) {
        // Nothing changes: no gems spent, no level, no achievement progress.
        m_UIManager->SpawnFloatingText(Level() >= ModuleData.MaxLVL ? c_MaxLevelReached : c_NotEnoughGems, nullptr,
                                       FloatingTextStyle::e_Style::GemRefusal);
        return;
    }
    const auto id = static_cast<std::size_t>(ModuleData.ID);
    // Tested before the payment, so no gems are taken when there is no level to raise. A negative
    // ID is caught as well, since the cast makes it larger than any list.
    if (id >= m_ModuleManager->GemModuleLevel.size())
        return; // an id past the saved levels: nothing to raise
    m_ResourceManager->SubstractGems(ModuleCost);
    const int level = ++m_ModuleManager->GemModuleLevel[id];
    SavedKeys::GemModuleLevel.Set(id, level);
    // Refreshes every gem slot now that the level is raised, which brings this slot's ModuleCost
    // up to the next level's price.
    m_ModuleManager->UpdateGemModules(0.0f);
    AddEffect();
    // Coin module upgrades advance this same achievement.
    m_AchievementManager->UpdateAchievement(AchievementId::ModuleUpgrades, 1.0f);
}

void ModulePremium::AddEffect()
{
    // Without a level there is no bonus to hand over, and the stats are not recalculated.
    if (Level() <= 0)
        return;
    // The total for the level, worked out afresh from the base value, so repeated calls at one
    // level give the same Value.
    ModuleData.StatEffect.Value = CalculateModuleEffectValue();
    ModifierManager::AddEffect(ModuleData.StatEffect);
    m_ModuleDescription->SetText(FormatModuleDescriptionText());
    m_BallManager->CalculateBallStats();
}

float ModulePremium::CalculateModuleCost() const
{
    // Grown level by level in floats, then rounded to whole gems, a half going to the even
    // number (12.5 gems cost 12); the rounding mode is never changed from that default.
    float price = ModuleData.BaseCost;
    const int level = Level();
    // The growth compounds on the unrounded price. With a base of 5 and a modifier of 0.5, level 2
    // goes 5, 7.5, 11.25 and costs 11; rounding at each level would give 5, 8, 12 instead.
    for (int i = 0; i < level; ++i)
        price = price + m_ModuleManager->ModulePremiumCostModifier * price;
    return std::nearbyint(price);
}

float ModulePremium::CalculateModuleEffectValue() const { return ModuleData.BaseEffectValue * static_cast<float>(Level()); }

std::string ModulePremium::FormatModuleDescriptionText() const
{
    // Unlike a coin module's, the total has no plus sign: "Ball damage 15% (+5%)".
    const NumberFormatter& numbers = m_UIManager->formatter();
    const float step = ModuleData.BaseEffectValue;
    switch (ModuleData.StatEffect.Calculation) {
    // The effect value is a fraction here, so both numbers are scaled by 100: a step of 0.25 at
    // level 2 reads "50% (+25%)".
    case StatEffect::e_Cal::Multiply:
        return ModuleData.Description + " <color=green>" + numbers.General(CalculateModuleEffectValue() * 100.0f) +
               "% (+" + numbers.General(step * 100.0f) + "%)</color>";
    case StatEffect::e_Cal::Add:
        return ModuleData.Description + " <color=green>" + numbers.General(CalculateModuleEffectValue()) + " (+" +
               numbers.General(step) + ")</color>";
    }
    // A Calculation outside the two cases gives an empty text, without the description.
    return {};
}

bool ModulePremium::CanModuleBeUpgraded() const
{
    // Both conditions are needed: a maxed module still has a computed price, which the gems might
    // cover.
    return Level() < ModuleData.MaxLVL && m_ResourceManager->GemValue >= ModuleCost;
}

void ModulePremium::CheckWiring(Wiring& wiring) const
{
    const char* self = "ModulePremium";
    wiring.Require(self, "m_ModuleManager", m_ModuleManager);
    wiring.Require(self, "m_ResourceManager", m_ResourceManager);
    wiring.Require(self, "m_UIManager", m_UIManager);
    wiring.Require(self, "m_BallManager", m_BallManager);
    wiring.Require(self, "m_AchievementManager", m_AchievementManager);
    // The first pair is spelled out to fix the element type that the braced ones after it take.
    for (const auto& [name, label] :
         {std::pair{"m_ModuleName", m_ModuleName}, {"m_ModuleDescription", m_ModuleDescription},
          {"m_ModuleUpgradeCost", m_ModuleUpgradeCost}, {"m_ModuleLevel", m_ModuleLevel},
          {"m_SliderMinMaxValues", m_SliderMinMaxValues}})
        wiring.Require(self, name, label);
    wiring.Require(self, "m_UpgradeButton", m_UpgradeButton);
    wiring.Require(self, "m_ModuleImage", m_ModuleImage);
    wiring.Require(self, "m_Slider", m_Slider);
}

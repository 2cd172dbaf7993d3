#pragma once
// One gem module slot on the upgrade screen: like a coin module slot, but bought with gems,
// with no tier and no lock, its price rounded to whole gems, and kept through a prestige.
//
// Lifecycle: the scene builder lays it out and wires its labels and button (bound to
// UpgradeModule); the module manager hands it its module at load
// (AssignPremiumModulesData) and, at the scene's start, has it re-add the saved level's
// effect and refresh (StartModule: the slot's own start would wait until the upgrade
// screen first opens); it refreshes again on every change of gems.
#include "content/ModuleData.h"
#include "foundation/IWired.h"
#include "platform/Component.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace Engine {
class Button;
class Image;
class ProgressBar;
class TextLabel;
} // namespace Engine
namespace Vantor::Gameplay::Balls {
class BallManager;
}
class ModuleManager;
class ResourceManager;
class PlayerManager;
class IUIManager;
class IAchievementManager;

class ModulePremium : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    float ModuleCost = 0.0f; // the price of the next level in gems, as last computed
    ::ModulePremiumData ModuleData;
    ModuleManager* m_ModuleManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    PlayerManager* m_PlayerManager = nullptr; // not read
    IUIManager* m_UIManager = nullptr;
    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    IAchievementManager* m_AchievementManager = nullptr;
    int m_ID = 0; // not read
    Engine::TextLabel* m_ModuleName = nullptr;
    Engine::TextLabel* m_ModuleDescription = nullptr;
    Engine::TextLabel* m_ModuleUpgradeCost = nullptr;
    Engine::TextLabel* m_ModuleLevel = nullptr;
    Engine::TextLabel* m_SliderMinMaxValues = nullptr;
    Engine::Button* m_UpgradeButton = nullptr;
    Engine::Image* m_ModuleImage = nullptr;
    Engine::ProgressBar* m_Slider = nullptr;
    // The module's picture (ModuleData.Sprite's generated icon), found by the scene builder.
    Engine::Sprite Picture;

    // Refreshes the slot; the argument is not used.
    void UpdateModule(bool isUnlocked);
    // The buy button.
    void UpgradeModule();
    // The start phase: re-adds the saved level's effect, then refreshes.
    void StartModule();

    // The level owned (GemModuleLevel[ModuleData.ID]).
    int Level() const;
    // The price in gems of the next level now, whatever the slot last showed.
    float Price() const;

private:
    void AddEffect();
    float CalculateModuleCost() const;
    float CalculateModuleEffectValue() const;
    std::string FormatModuleDescriptionText() const;
    bool CanModuleBeUpgraded() const;
};

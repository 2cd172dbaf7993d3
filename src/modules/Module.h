#pragma once
// One coin module slot of a tier on the upgrade screen: the module's picture, title,
// description with its bonus, level, price and progress to its maximum, a buy button and
// the overlay that covers it while its tier is closed. Its level lives in the module
// manager; the slot computes the price (the growth rule scaled by its tier), buys the next
// level with coins and hands its effect to the modifier manager.
//
// Lifecycle: the scene builder lays it out and wires its labels and button (bound to
// UpgradeModule); its tier view calls InitializeModule at load, which also re-adds the
// saved level's effect, and UpdateModule on every refresh of an open tier.
#include "content/ModuleData.h"
#include "foundation/IWired.h"
#include "platform/Component.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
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
class IAudioManager;
class IAchievementManager;

class Module : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    float ModuleCost = 0.0f; // the price of the next level, as last computed
    ::ModuleData ModuleData; // the slot's module (its effect's Value is the slot's own)
    ModuleManager* m_ModuleManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    PlayerManager* m_PlayerManager = nullptr; // not read
    IUIManager* m_UIManager = nullptr;
    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    IAudioManager* m_AudioManager = nullptr;
    IAchievementManager* m_AchievementManager = nullptr;
    int m_ID = 0;   // not read
    int m_Tier = 0; // picks the price multiplier; 0 until the tier is first shown open
    Engine::TextLabel* m_ModuleName = nullptr;
    Engine::TextLabel* m_ModuleDescription = nullptr;
    Engine::TextLabel* m_ModuleUpgradeCost = nullptr;
    Engine::TextLabel* m_ModuleLevel = nullptr;
    Engine::TextLabel* m_SliderMinMaxValues = nullptr;
    Engine::Button* m_UpgradeButton = nullptr;
    Engine::Image* m_ModuleImage = nullptr;
    Engine::ProgressBar* m_Slider = nullptr;
    Engine::GameObject* m_LockedOverlay = nullptr;
    // The module's picture (ModuleData.Sprite's generated icon), found once when the slot is
    // given its module.
    Engine::Sprite Picture;

    void InitializeModule(const ::ModuleData& moduleData);
    void UpdateModule(int tier, bool isUnlocked);
    // The buy button.
    void UpgradeModule();

    // The level owned (CoinModuleLevel[ModuleData.ID]).
    int Level() const;
    // The price of the next level now, at the slot's own tier, whatever was last shown.
    float Price() const;
    // The tier the slot sits in (set by its tier view at load); m_Tier follows it once the
    // tier is first shown open.
    int m_SlotTier = 0;

private:
    void AddEffect();
    float CalculateModuleCost() const { return CostAtTier(m_Tier); }
    float CostAtTier(int tier) const;
    float CalculateModuleEffectValue() const;
    std::string FormatModuleDescriptionText() const;
    bool CanModuleBeUpgraded() const;
};

#pragma once
// One kind's upgrade panel on the ball screen: its picture, its name and three purchases:
// summon one more ball, raise the speed, raise the damage. Each shows its level, its value
// and its price on a buy button, and a button opens the kind's information popup. The panel
// keeps nothing of its own: every refresh reads the roster, and every button calls the
// roster's operation for the panel's kind.
//
// Lifecycle: the scene builder lays it out, sets its kind, labels, pictures and buttons and
// binds the buttons; at start it shows its display part only if the kind is unlocked (the
// roster shows it when the kind is unlocked later). The ball screen refresh runs
// UpdateUpgradeUI on the panels of the unlocked kinds.
#include "foundation/IWired.h"
#include "platform/Component.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Image;
class TextLabel;
} // namespace Engine
namespace Vantor::Gameplay::Balls {
class BallManager;
}
struct BallData;
struct SpriteData;
class IUIManager;
class ITutorial;
class Popup_BallInfo;
class ResourceManager;

class BallUpgradeUI : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    ITutorial* m_Tutorial = nullptr;
    const SpriteData* m_SpriteData = nullptr; // the default ball picture
    const ::BallData* m_BallData = nullptr;    // the panel's kind
    // Shown only while the kind is unlocked.
    Engine::GameObject* m_BallDisplay = nullptr;
    Engine::TextLabel* m_BallName = nullptr;
    Engine::TextLabel* m_BallCost = nullptr;
    Engine::TextLabel* m_BallSpeedCost = nullptr;
    Engine::TextLabel* m_BallDamageCost = nullptr;
    Engine::TextLabel* m_SpawnLevel = nullptr;
    Engine::TextLabel* m_SpeedLevel = nullptr;
    Engine::TextLabel* m_DamageLevel = nullptr;
    Engine::TextLabel* m_SpeedValue = nullptr;
    Engine::TextLabel* m_DamageValue = nullptr;
    Engine::Image* m_BallImage = nullptr;
    Engine::Image* m_NeonLine = nullptr;
    Engine::Image* m_Glow = nullptr;
    // The three purchases; holding one keeps buying (the scene builder puts the
    // hold-to-repeat widget on each).
    Engine::Button* m_SpawnButton = nullptr;
    Engine::Button* m_SpeedButton = nullptr;
    Engine::Button* m_DamageButton = nullptr;
    // The tutorial's highlights of the three buttons.
    Engine::GameObject* m_SpawnButtonFocus = nullptr;
    Engine::GameObject* m_SpeedButtonFocus = nullptr;
    Engine::GameObject* m_DamageButtonFocus = nullptr;
    Popup_BallInfo* m_Popup_BallInfo = nullptr;

    // The tutorial phase that teaches the purchases: the highlights show only then.
    static constexpr int c_FocusPhase = 6;
    static constexpr const char* c_Max = "Max";

    // Names, pictures, prices ("Max" at the ball cap or the top level), levels, values
    // with their bonus, and which buttons can be pressed (each one that can counts a
    // badge on the ball screen's button).
    void UpdateUpgradeUI();
    void PurchaseBallButton();
    void UpgradeSpeedButton();
    void UpgradeDamageButton();
    // The information popup of the kind, with its remove button.
    void ShowBallInfo();

    // A value with its bonus: "2", or "2<color=green>(+0.5)</color>" when the calculated
    // value is above the base.
    std::string ValueWithBonus(float baseValue, float calculatedValue) const;

protected:
    void Start() override;

private:
    // A button that can be pressed counts a badge and shows its highlight in the teaching
    // phase; one that cannot hides it.
    void SetPurchasable(Engine::Button& button, Engine::GameObject* focus, bool purchasable);
};

#pragma once
// One choice panel of the unlock popup: a locked kind on offer with its name, its base
// damage and speed and its picture, an unlock button and an information button. A
// highlight stays on until the player has opened the kind's information. The roster picks
// the kind (its selection of the first locked kinds of the run's order) and refreshes the
// panel after every pick; a panel keeps its kind while no locked kind is left for it.
//
// Lifecycle: built with the unlock popup by the scene builder, which binds its buttons;
// the roster sets BallData and calls UpdateUnlockUI at its start and after every unlock.
#include "foundation/IWired.h"
#include "platform/Component.h"

namespace Engine {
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
class Popup_BallInfo;

class BallUnlockUI : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    IUIManager* m_UIManager = nullptr;        // writes the base values
    const SpriteData* m_SpriteData = nullptr; // the default ball picture
    const ::BallData* BallData = nullptr;     // the kind on offer
    Engine::TextLabel* m_BallName = nullptr;
    Engine::TextLabel* m_BallDamage = nullptr;
    Engine::TextLabel* m_BallSpeed = nullptr;
    Engine::Image* m_BallImage = nullptr;
    Engine::Image* m_GlowImage = nullptr;
    Engine::GameObject* m_Focus = nullptr;
    Popup_BallInfo* m_Popup_BallInfo = nullptr;

    // Name, base damage and speed (the kind's own values, not the upgraded ones), picture,
    // and the highlight. A panel whose kind is unlocked already (no locked kind was left
    // for its slot) is hidden: there is nothing to choose on it.
    void UpdateUnlockUI();
    // The kind's information popup, with its unlock button; the highlight goes.
    void ShowBallInfo();
    void UnlockBall();
};

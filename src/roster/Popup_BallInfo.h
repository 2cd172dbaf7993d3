#pragma once
// The information popup of one kind of ball: its name, description, base damage and speed,
// damage type, how many of it fly and its picture, with one action button: "Remove one"
// (opened from the kind's upgrade panel, while a ball of the kind flies; each press removes
// one more, and the roster closes the popups when the last is gone) or "Unlock" (opened
// from a choice panel of the unlock popup). A typed popup: it pops in over a dimmed game.
//
// Lifecycle: built inactive with the scene; ShowBallInfoPopup fills and opens it, and the
// interface manager's HideBallInfoPopup (its close button) or HideAllPopups closes it.
#include "interface/Popup.h"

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
class ITutorial;

class Popup_BallInfo : public Popup {
public:
    void CheckWiring(Wiring& wiring) const override;

    // How the popup was opened: from an upgrade panel (remove a ball) or a choice panel.
    static constexpr int c_Remove = 0;
    static constexpr int c_Unlock = 1;
    static constexpr int c_BallInfoHint = 12; // the tutorial's hint on a ball's information

    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    ITutorial* m_Tutorial = nullptr;
    const ::SpriteData* m_SpriteData = nullptr;
    Engine::TextLabel* m_BallName = nullptr;
    Engine::TextLabel* m_BallDescription = nullptr;
    Engine::TextLabel* m_BallDamage = nullptr;
    Engine::TextLabel* m_BallSpeed = nullptr;
    Engine::TextLabel* m_BallDamageType = nullptr;
    // The two action buttons' objects, shown one at a time, and their buttons (whose
    // actions are set again on every opening).
    Engine::GameObject* m_UnlockButtonObject = nullptr;
    Engine::GameObject* m_DestroyButtonObject = nullptr;
    Engine::Button* m_UnlockButton = nullptr;
    Engine::Button* m_DestroyButton = nullptr;
    Engine::Image* m_BallImage = nullptr;
    Engine::Image* m_BallGlow = nullptr;

    // Opens the popup on `BallData`: `Type` c_Remove shows the remove button (while a
    // ball of the kind flies), c_Unlock the unlock button, anything else neither.
    void ShowBallInfoPopup(const ::BallData* BallData, int Type);
};

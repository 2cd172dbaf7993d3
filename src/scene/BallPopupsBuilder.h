#pragma once
// Builds the three popups of the ball panels under the popup layer, hidden:
//   BallUnlockPopup    "Choose a new ball": one choice panel per slot of the roster's
//                      selection, side by side (BallUnlockUI), and a close button;
//   BallInfoPopup      one kind's name, picture, description, damage, speed, damage type
//                      and count, with "Unlock" or "Remove one", and a close button;
//   BallUnlockedPopup  "New ball discovered!": the new kind's card and an OK button.
// It wires them to the roster and the interface manager and lists the two typed ones with
// the interface manager's popups.
//
// Scene paths (index = choice slot):
//   UI/Popups/BallUnlockPopup/Choices/BallUnlockUI[s]/UnlockButton, InfoButton
//   UI/Popups/BallUnlockPopup/CloseButton
//   UI/Popups/BallInfoPopup/UnlockButton, DestroyButton, CloseButton, Count
//   UI/Popups/BallUnlockedPopup/ConfirmButton
#include "platform/Scene.h"

namespace Engine {
class Transform;
}
namespace Vantor::Gameplay::Balls {
class BallManager;
}
class IAudioManager;
class Popup_BallInfo;
class ITutorial;
class UIManager;

class BallPopupsBuilder {
public:
    // Returns the information popup, which the ball screen's panels open.
    static Popup_BallInfo& Build(Engine::Scene& scene, Engine::Transform& popups, UIManager& ui,
                                 Vantor::Gameplay::Balls::BallManager& roster, ITutorial& tutorial,
                                 IAudioManager* audio);
};

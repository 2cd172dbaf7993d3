#pragma once
// The announcement of a newly discovered kind of ball: its card over a dimmed game, with
// the discovery sound. Shown after the player unlocks a kind; its OK button closes it.
// A typed popup (BallUnlockedPopup); built inactive with the scene.
#include "interface/Popup.h"

namespace Vantor::Gameplay::Balls {
class BallManager;
}
class GUIBall;
class IAudioManager;

class Popup_BallUnlocked : public Popup {
public:
    void CheckWiring(Wiring& wiring) const override;

    Vantor::Gameplay::Balls::BallManager* m_BallManager = nullptr;
    GUIBall* m_GUIBall = nullptr;
    IAudioManager* m_AudioManager = nullptr; // none: it shows without a sound

    // Opens the popup on kind `ID` and plays the discovery sound.
    void ShowDiscoveredBall(int ID);
};

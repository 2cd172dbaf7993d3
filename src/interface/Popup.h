#pragma once
// A typed popup: a panel over the screens and the play field that pops in with a small
// overshoot, dims everything behind it and holds the player's attention until hidden. The
// interface manager lists every typed popup and shows them by type; the popups of other
// parts of the game (ball information, the discovered ball, offline income, prestige, ...)
// derive from it and add their own contents.
//
// Lifecycle: built inactive with the scene; ShowPopup activates it, HidePopup shrinks it
// back and deactivates it 0.1 s later (with reduced motion both happen at once, with no
// pop). Showing it again while it hides keeps it up. It keeps no state beyond its object's
// active flag.
#include "foundation/IWired.h"
#include "platform/Component.h"

class IUIManager;

class Popup : public Engine::Component, public IWired {
public:
    enum class PopupType {
        Basic = 0,
        Booster_Info = 1,
        Prestige_Gained = 2,
        Tutorial_Completed = 3,
        Achievements_Unlocked = 4,
        PiggyBank = 5,
        BallUnlockedPopup = 6,
        SoftResetPopup = 7,
        Upgrades_Unlocked = 8,
        Offline_Income = 9,
    };

    IUIManager* m_UIManager = nullptr;
    PopupType popupType = PopupType::Basic;

    // Activates the popup and pops it in (0.9 to 1.2 in 0.1 s, then to 1 in 0.05 s),
    // dimming everything behind it when `DimBackground`.
    void ShowPopup(bool DimBackground);
    // Lifts the dimming and shrinks the popup back; it goes inactive 0.1 s later.
    void HidePopup();

    void CheckWiring(Wiring& wiring) const override;
};

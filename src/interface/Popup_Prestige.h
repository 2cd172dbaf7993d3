#pragma once
// The prestige popup: the income bonus that the gold owned gives, the gold waiting in the
// storage, the bar of prestige fragments towards the next stored gold, and the button that
// leads to the prestige confirmation (pressable only with gold stored). Opened from the
// status bar's gold cell; its close button and HideAllPopups close it as one of the
// interface manager's plain panels (m_PrestigePopup), so it is not in the typed popup list.
//
// Lifecycle: built inactive at scale 0 with the scene; every opening fills it anew from
// the resource manager. It keeps no state of its own.
#include "interface/Popup.h"

namespace Engine {
class Button;
class ProgressBar;
class TextLabel;
} // namespace Engine
class PlayerManager;
class ResourceManager;
class Tutorial;
class UIManager;

class Popup_Prestige : public Popup {
public:
    void CheckWiring(Wiring& wiring) const override;

    PlayerManager* m_PlayerManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    Tutorial* m_Tutorial = nullptr;
    Engine::ProgressBar* m_PrestigeFragmentsSlider = nullptr; // fragments gathered / required
    Engine::Button* m_PrestigeButton = nullptr;                 // to the confirmation
    Engine::TextLabel* PrestigeIncomeBonus = nullptr;
    // The same interface manager as m_UIManager, whole: the gold storage label is its.
    UIManager* m_Interface = nullptr;

    // Opens the popup over a dimmed game and fills it.
    void ShowPrestigePopup();
};

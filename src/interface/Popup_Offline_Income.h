#pragma once
// The offline income popup: "Welcome back!", how long the player was away (and, beyond the
// cap, how much of it counts), the coins the balls earned meanwhile with the coin icon, the
// take button and the double button, which plays a rewarded video and pays twice as much.
// While no video can be shown the double button is switched off and its note says why.
// A typed popup (Offline_Income); the offline income manager fills and opens it and its
// buttons call the manager.
//
// Lifecycle: built inactive at scale 0 by the offline income's builder; every offer fills
// it anew. It keeps no state of its own.
#include "interface/Popup.h"

#include <string>

namespace Engine {
class Button;
class TextLabel;
} // namespace Engine

class Popup_Offline_Income : public Popup {
public:
    Engine::TextLabel* m_OfflineIncome = nullptr; // the amount
    Engine::TextLabel* m_AwayText = nullptr;      // "You were away for 5h 12min"
    Engine::TextLabel* m_CountedText = nullptr;   // beyond the cap: how much of it counts
    Engine::Button* m_DoubleButton = nullptr;
    Engine::TextLabel* m_DoubleNote = nullptr;    // why the double button is off

    void CheckWiring(Wiring& wiring) const override;

    // Opens the popup over a dimmed game with `income` in the general number form.
    void ShowOfflineIncome(float income);
    // Writes `income` without opening anything (a new measurement while it is up).
    void ShowAmount(float income);
    // `minutesAway` as measured, and the minutes of it that are paid.
    void ShowAbsence(float minutesAway, float minutesCounted);
    // The double button pressable while a video can be shown; otherwise its note says why.
    void OfferDouble(bool videoAvailable);

    // A stretch of time as the popup words it: "45min", "5h 12min", "3d 4h".
    static std::string AwayTime(float minutes);
};

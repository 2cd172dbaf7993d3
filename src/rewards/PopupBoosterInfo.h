#pragma once
// The booster information popup: the first booster's name, its bonus and the time it has
// left. A typed popup (Booster_Info); its texts are filled each time it is shown.
//
// Lifecycle: built inactive by the boosters' builder; filled on enable.
#include "interface/Popup.h"

#include <string>

class BoosterManager;
namespace Engine {
class TextLabel;
}

class PopupBoosterInfo : public Popup {
public:
    BoosterManager* m_BoosterManager = nullptr;
    Engine::TextLabel* m_NameText = nullptr;
    Engine::TextLabel* m_DescriptionText = nullptr;
    Engine::TextLabel* m_BoosterDurationText = nullptr;

    void CheckWiring(Wiring& wiring) const override;

    // "Time remaining: <color=yellow>00h 29min</color>": the hours within the day (0 to 23)
    // and the minutes within the hour of `seconds` (none when negative).
    static std::string DurationText(float seconds);

protected:
    void OnEnable() override;
};

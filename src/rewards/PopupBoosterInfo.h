#pragma once
// The booster information popup: the first booster's name, its bonus and the time it has
// left. A typed popup (Booster_Info); its texts are filled each time it is shown.
//
// Lifecycle: built inactive by the boosters' builder; filled on enable.
#include "interface/Popup.h"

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

protected:
    void OnEnable() override;
};

#pragma once
// One timed booster: while it runs its effect is applied and its widget shows the remaining
// time; each activation adds its base minutes. The remaining time also runs down while the
// game is closed. One per authored booster.
//
// Lifecycle: built by the boosters' builder with its own copy of the record; at start it
// restores the saved remaining time minus the time away ("BD" + id, "CT"); every frame it
// counts down in scaled time and stops (saving 0) when the time is out.
#include "content/BoosterData.h"
#include "foundation/IWired.h"
#include "platform/Component.h"

class IUIManager;
class ModifierManager;
namespace Engine {
class GameObject;
class TextLabel;
} // namespace Engine

class Booster : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    IUIManager* m_UIManager = nullptr;
    ::BoosterData BoosterData;
    int ID = 0;
    float BaseDurationMinutes = 30.0f;
    float Duration = 0.0f; // seconds left
    bool m_IsBoosterActive = false;
    Engine::GameObject* m_BoosterWidget = nullptr;
    // The widget's remaining-time label (optional: a widget without a label shows no time).
    Engine::TextLabel* m_TimeText = nullptr;
    BoosterData::BoosterType boosterType = BoosterData::BoosterType::CoinIncome;

    // Starts or extends the booster: `New` adds one period (and saves), otherwise the
    // remaining time becomes `duration` (a restore at start, not saved).
    void ActivateBooster(bool New, BoosterData::BoosterType type, float duration);
    // The widget's action: the information popup.
    void ShowBoosterInfo();

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateBoosterDuration();
    void UpdateBoosterUI();
    void UpdateBoosterEffect();
};

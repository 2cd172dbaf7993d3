#pragma once
// One timed booster: while it runs its effect is applied and its widget shows the remaining
// time; each activation adds its base minutes. The remaining time also runs down while the
// game is closed. One per authored booster.
//
// Lifecycle: built by the boosters' builder with its own copy of the record (the modifier
// manager knows the effect by its address); at start it restores the saved remaining time
// minus the time away ("BD" + id, "CT"); every frame it counts down in scaled time and
// stops (saving 0) when the time is out. The remaining time is saved at every activation,
// with every time stamp the game saves (focus loss, quit, prestige) and, while the game has
// no time stamp yet, every ten seconds it runs: a restart never hands back the time played.
#include "content/BoosterData.h"
#include "foundation/IWired.h"
#include "foundation/Notification.h"
#include "platform/Component.h"

#include <string>

class IUIManager;
class TimeManager;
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
    // The keeper of "CT" (optional: without it the remaining time is saved only at
    // activations, when it runs out and at the low rate of a game without a time stamp).
    TimeManager* m_TimeManager = nullptr;
    BoosterData::BoosterType boosterType = BoosterData::BoosterType::CoinIncome;

    // Starts or extends the booster: `New` adds one period (and saves), otherwise the
    // remaining time becomes `duration` (a restore at start, not saved).
    void ActivateBooster(bool New, BoosterData::BoosterType type, float duration);
    // The widget's action: the information popup.
    void ShowBoosterInfo();

    // The widget's remaining time, in whole seconds rounded up: "29:59", "1:05:00", "0:00"
    // for none (never negative).
    static std::string WidgetTime(float seconds);

    // Every ten seconds of the booster's time, while the game has no time stamp yet.
    static constexpr float c_SaveEverySeconds = 10.0f;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateBoosterDuration();
    void UpdateBoosterUI();
    void UpdateBoosterEffect();
    // Stores the remaining time (never below 0) under "BD" + the record's id.
    void SaveDuration();

    Notification::Id m_StampListener = 0;
    float m_SavedDuration = 0.0f; // the remaining time last stored
    bool m_GameHasTimeStamp = false; // "CT" is stored (read at start, set at every save)
};

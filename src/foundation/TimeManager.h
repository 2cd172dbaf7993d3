#pragma once
// The scene's keeper of the clock. One per scene. At wake it asks once whether the UTC day
// has changed since the previous scene creation (the daily reward and the ad offers read the
// answer); whenever the game loses focus or quits it saves the current time under "CT", from
// which offline income and boosters count. In development builds it also offers the
// developer operations "DoubleTime" and "NormalTime", while the scene lives.
#include "foundation/Notification.h"
#include "platform/Component.h"

class TimeManager : public Engine::Component {
public:
    bool IsNewDay = false;
    // Raised right after every save of "CT", in the same frame: what counts from the time
    // stamp (the boosters' remaining time) saves its own state with it.
    Notification OnCurrentTimeSaved;

    void SaveCurrentTime();
    // Developer switches of the game speed.
    void DoubleTime();
    void NormalTime();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    static constexpr float c_FastTimeScale = 5.0f;
    bool m_RegisteredOperations = false;
};

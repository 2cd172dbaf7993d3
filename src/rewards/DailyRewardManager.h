#pragma once
// The daily reward: once per UTC day a few gems to claim on the shop screen. One per scene.
// It becomes claimable when the game starts on a new day (the time manager's day test); the
// claim button is then pressable and the shop's badge counts one; claiming pays the gems and
// shows the "claimed" mark until the next new day.
//
// Lifecycle: the shop screen's builder wires the button, the mark and the gems; at start it
// checks the day once; the claim button calls ClaimDailyReward; the tutorial may make the
// button pressable on a day that is not new (its phase that teaches the reward).
#include "foundation/IWired.h"
#include "platform/Component.h"

class IUIManager;
class ResourceManager;
class TimeManager;
class ITutorial;
namespace Engine {
class Button;
class Image;
} // namespace Engine

class DailyRewardManager : public Engine::Component, public IWired {
public:
    void CheckWiring(Wiring& wiring) const override;

    IUIManager* m_UIManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    ITutorial* m_Tutorial = nullptr;
    TimeManager* m_TimeManager = nullptr;
    Engine::Button* DailyRewardButton = nullptr;
    Engine::Image* DailyRewardImageClaimed = nullptr;
    bool DailyRewardIsReady = false;
    int DailyRewardGemValue = 0;
    // True once the reward was claimed in this run (what the tutorial's phase that teaches
    // the reward counts when it begins after the claim).
    bool ClaimedThisRun = false;

    // The claim button's action.
    void ClaimDailyReward();
    // Makes the claim button pressable or not (the tutorial's phase that teaches it).
    void SetClaimable(bool interactable);

protected:
    void Start() override;

private:
    void CheckAndShowDailyReward();
};

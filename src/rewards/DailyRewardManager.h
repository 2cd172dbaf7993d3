#pragma once
// The daily reward: once per UTC day a few gems to claim on the shop screen. One per scene.
// It becomes claimable when the game starts on a new day (the time manager's day test) that
// is later than the day it last became claimable (a clock set back never makes a second
// one); the claim button is then pressable and the shop's badge counts one; claiming pays
// the gems with the gem popup and shows the "claimed" mark until the next new day. While it
// is not claimable a line says when the next one comes.
//
// Lifecycle: the shop screen's builder wires the button, the mark, the line and the gems;
// at start it checks the day once; the claim button calls ClaimDailyReward; the tutorial may
// make the button pressable on a day that is not new (its phase that teaches the reward).
#include "foundation/IWired.h"
#include "platform/Component.h"
#include "platform/WallClock.h"

#include <string>

class IUIManager;
class ResourceManager;
class TimeManager;
class ITutorial;
namespace Engine {
class Button;
class Image;
class TextLabel;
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
    // "Next reward in 5h 12m" while the reward is not claimable (optional).
    Engine::TextLabel* NextRewardText = nullptr;
    bool DailyRewardIsReady = false;
    int DailyRewardGemValue = 0;
    // True once the reward was claimed in this run (what the tutorial's phase that teaches
    // the reward counts when it begins after the claim).
    bool ClaimedThisRun = false;

    // The claim button's action: pays the gems, saved with the reward's state in one frame.
    void ClaimDailyReward();
    // Makes the claim button pressable or not (the tutorial's phase that teaches it).
    void SetClaimable(bool interactable);

    // The UTC day of an instant, in days since 1970-01-01 (before it: negative).
    static int UtcDay(Engine::WallClock::TimePoint instant);
    // What the line under the box says at `now` when the reward last became ready on
    // `readyDay`: the time to the first UTC midnight after both days, or, once the day has
    // turned in this run, that the next start brings it.
    static std::string NextRewardLine(Engine::WallClock::TimePoint now, int readyDay, int startDay);

protected:
    void Start() override;
    void Update() override;

private:
    void CheckAndShowDailyReward();
    void ShowClaimedMark(float seconds, bool bounce);
    void RefreshNextRewardLine();

    int m_StartDay = 0;    // the UTC day of this run's start
    int m_ReadyDay = 0;    // the day the reward last became ready ("DRD")
    std::string m_Line;
};

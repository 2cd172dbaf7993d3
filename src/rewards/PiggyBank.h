#pragma once
// The piggy bank: collects gems as levels are completed, up to a cap, on top of a starting
// amount that it always holds, and pays everything out when it is bought in the store. One
// per scene. Its panel (total, bar, value multiplier, full badge, the floating notice) is on
// the shop screen, whose badge counts every addition; the labels here are optional and
// filled when present.
//
// Lifecycle: the scene builder sets StartGems, MaxGems and the resource manager; the saved
// game's loader (PlayerData) reads the balance from "PB" before any start; it is saved at every change.
#include "foundation/IWired.h"
#include "platform/Component.h"
#include "rewards/IPiggyBank.h"

#include <string>
#include <vector>

class ResourceManager;
class IUIManager;
namespace Engine {
class GameObject;
class ProgressBar;
class TextLabel;
} // namespace Engine

class PiggyBank : public Engine::Component, public IPiggyBank, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    ResourceManager* m_ResourceManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    float Balance = 0.0f;    // gems collected since the last payout, 0 .. MaxGems - StartGems
    float StartGems = 0.0f;  // always held on top of the balance
    float MaxGems = 0.0f;    // the total at which the bank is full

    // The panel on the shop screen, optional by design: the labels, bar, badge and notice it
    // fills when a screen gives them.
    std::vector<Engine::TextLabel*> BalanceValue;
    std::vector<Engine::TextLabel*> BonusValue;
    Engine::TextLabel* MinValue = nullptr;
    Engine::TextLabel* MaxValue = nullptr;
    Engine::GameObject* FullBadge = nullptr;
    Engine::GameObject* GemsAddedNotification = nullptr;
    Engine::TextLabel* GemsAddedNotificationText = nullptr;
    Engine::ProgressBar* Slider = nullptr;

    // Adds `sum` gems, never past the cap, and shows the notice of the amount passed.
    void AddGems(int sum) override;
    // Pays the whole total out as gems (the store's piggy bank product).
    void BreakBank();

    float Cap() const { return MaxGems - StartGems; }
    float Total() const { return Balance + StartGems; }
    bool IsFull() const { return Balance >= Cap(); }
    // The notice text of the last AddGems.
    const std::string& LastNotice() const { return m_LastNotice; }

protected:
    void Start() override;

private:
    void InitializePiggyBank();
    void UpdateUI();
    void ShowNotice();

    std::string m_LastNotice;
};

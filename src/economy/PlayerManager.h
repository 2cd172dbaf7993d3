#pragma once
// The player level and the prestige. One per scene. It holds what the coin income reads
// (the bonus per gold, whether a reset is under way), shows the first-time prestige hint
// whenever gold reaches the storage, and runs the prestige reset: the stored gold moves
// into gold, the run's keys are deleted, the next run's unlock order is rolled, and after
// the reset image has swollen for a second the scene "Game" is built again from the store.
//
// Lifecycle: the scene builder wires the collaborators and the authored values; the saved
// game's loader (PlayerData) reads the player level from "PL" after every wake. A run
// lasts from one scene load to the next prestige: IsProgressBeingReset is false all run and
// true only in its last second. In development builds "DebugAddGoldStorage" is offered to
// scripts from wake until destroy.
#include "foundation/IWired.h"
#include "platform/Component.h"

class IAchievementManager;
class IAdOfferManager;
class IModuleManager;
class ITutorial;
class IUIManager;
class IPlayerData;
class ResourceManager;
class TimeManager;
namespace Vantor::Gameplay::Balls {
class IBallUnlockOrders;
}

class PlayerManager : public Engine::Component, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    IUIManager* m_UIManager = nullptr;
    ResourceManager* m_ResourceManager = nullptr;
    IPlayerData* m_PlayerData = nullptr;
    IAchievementManager* m_AchievementManager = nullptr;
    IAdOfferManager* m_AdOfferManager = nullptr;
    Vantor::Gameplay::Balls::IBallUnlockOrders* m_BallManager = nullptr;
    ITutorial* m_Tutorial = nullptr;
    IModuleManager* m_ModuleManager = nullptr;
    TimeManager* m_TimeManager = nullptr;

    // Authored; nothing reads them.
    float m_BaseValue = 0.0f;
    float m_Multiplier = 0.0f;
    float MaxValue = 0.0f;

    float PlayerLevel = 1.0f;           // "PL"
    int IncomeBonusPerPrestigeItem = 0; // authored: percent of coin income per gold
    bool IsProgressBeingReset = false;  // set from the start of a prestige until the reload

    // The typed popup that greets gold reaching the storage (Popup::PopupType
    // Prestige_Gained) and the tutorial hint shown with it.
    static constexpr int c_PrestigeGainedPopup = 2;
    static constexpr int c_PrestigeHint = 8;
    // What the reset image swells to, and for how long, before the reload.
    static constexpr float c_ResetImageScale = 5.0f;
    static constexpr float c_ResetSeconds = 1.0f;

    // Called with true whenever a unit of gold reaches the storage, with false when the
    // prestige popup opens.
    void PrestigeHint(bool activate);

    // The prestige, confirmed by the player (once per run: a second call while the reset
    // is under way does nothing).
    void ResetProgress();

    // One more player level, saved unless a reset is under way.
    void PlayerLevelUp();

    // The price growth of the ball roster: `baseValue` grown by `multiplier` per level
    // after the first, by repeated multiplication in 32-bit floats.
    static float CalculateExponentialGrowth(float baseValue, float multiplier, float level);

    // Developer panel: `amount` gold into the storage, as levels would put it there.
    void DebugAddGoldStorage(float amount);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Builds the scene "Game" again at the end of the frame.
    void LoadScene();
    bool m_DebugRegistered = false;
};

#pragma once
// The player level and the prestige reset. One per scene. For now it holds what the coin
// income reads (the bonus per gold, whether a reset is under way), the first-time prestige
// hint and the first step of the reset (the gold transfer); the rest of the reset, the
// player level and the prestige popup come later.
#include "foundation/IWired.h"
#include "platform/Component.h"

class ResourceManager;

class PlayerManager : public Engine::Component, public IWired {
public:
    // The references the scene builder must have set (see Wiring).
    void CheckWiring(Wiring& wiring) const override;

    ResourceManager* m_ResourceManager = nullptr;

    int IncomeBonusPerPrestigeItem = 0; // authored: percent of coin income per gold
    bool IsProgressBeingReset = false;  // set from the start of a prestige until the reload

    // Called with true whenever a unit of gold reaches the storage, with false when the
    // prestige popup opens.
    void PrestigeHint(bool activate);

    // How often the hint would have been shown (its popup and tutorial hint come later).
    int PrestigeHintsShown = 0;

    // The prestige, confirmed by the player: the gold storage moves into gold. Wiping the
    // run's keys, rolling the next unlock order and reloading the scene come with the
    // prestige itself; until then the run goes on, so coins are still saved.
    void ResetProgress();
    // How many prestiges were confirmed in this scene.
    int ResetsConfirmed = 0;
};

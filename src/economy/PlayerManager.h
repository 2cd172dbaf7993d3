#pragma once
// The player level and the prestige reset. One per scene. For now it holds what the coin
// income reads (the bonus per gold, whether a reset is under way) and the first-time
// prestige hint; the reset itself, the player level and the prestige popup come later.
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
};

#include "economy/PlayerManager.h"

#include "foundation/Wiring.h"
#include "economy/ResourceManager.h"
#include "foundation/SavedKeys.h"

// Until the player has once opened the prestige popup with gold stored ("PRSTG" 1), every
// gold that reaches the storage shows the hint again.
void PlayerManager::PrestigeHint(bool activate)
{
    if (activate && SavedKeys::PrestigeHintSeen.Get() == 0) {
        ++PrestigeHintsShown;
        return;
    }
    if (m_ResourceManager->GoldStorageValue > 0.0f)
        SavedKeys::PrestigeHintSeen.Set(1);
}

void PlayerManager::ResetProgress()
{
    ++ResetsConfirmed;
    m_ResourceManager->TransferGold();
}

void PlayerManager::CheckWiring(Wiring& wiring) const
{
    wiring.Require("PlayerManager", "m_ResourceManager", m_ResourceManager);
}

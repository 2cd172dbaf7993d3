/*
 * Opens the popup, fills its card from the roster's data and plays the discovery sound if there is
 * one.
 */
#include "roster/Popup_BallUnlocked.h"

#include "foundation/Wiring.h"
#include "platform/GameObject.h"
#include "interface/IAudioManager.h"
#include "roster/BallManager.h"
#include "roster/GUIBall.h"

void Popup_BallUnlocked::ShowDiscoveredBall(int ID)
{
    ShowPopup(true);
    // `ID` is used as an index unchecked, so it must be a kind the roster holds.
    m_GUIBall->UpdateInfo(*m_BallManager->BallData[static_cast<std::size_t>(ID)]);
    if (m_AudioManager != nullptr && m_AudioManager->AudioLibrary.BallDiscovery)
        m_AudioManager->PlaySound(m_AudioManager->AudioLibrary.BallDiscovery, 1.0f);
}

void Popup_BallUnlocked::CheckWiring(Wiring& wiring) const
{
    Popup::CheckWiring(wiring);
    // m_AudioManager is not required, as ShowDiscoveredBall tests it for null.
    wiring.Require("Popup_BallUnlocked", "m_BallManager", m_BallManager);
    wiring.Require("Popup_BallUnlocked", "m_GUIBall", m_GUIBall);
}

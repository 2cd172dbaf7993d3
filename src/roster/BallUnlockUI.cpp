/*
 * Fills one unlock panel from the kind in BallData and passes its buttons on to the info popup and
 * the roster. BallData must be set before a refresh or a press, since it is dereferenced
 * unchecked. The roster tests the unlock state and the coins again when the unlock button is
 * pressed.
 */
#include "roster/BallUnlockUI.h"

#include "content/BallData.h"
#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "roster/BallManager.h"
#include "roster/BallPicture.h"
#include "roster/Popup_BallInfo.h"

void BallUnlockUI::UpdateUnlockUI()
{
    const ::BallData& kind = *BallData;
    m_BallName->SetText(kind.BallName);
    m_BallDamage->SetText(m_UIManager->formatter().General(kind.Damage));
    m_BallSpeed->SetText(m_UIManager->formatter().General(kind.Speed));
    BallPicture::Tint(*m_GlowImage, kind);
    BallPicture::Show(*m_BallImage, kind, *m_SpriteData);
    // Each refresh lights the highlight again, even if ShowBallInfo had turned it off for the same
    // kind.
    m_Focus->SetActive(true);
    // A negative id becomes a huge unsigned value, fails the size test and hides the panel.
    const auto id = static_cast<std::size_t>(kind.BallID);
    const bool offered = id < m_BallManager->IsUnlocked.size() && !m_BallManager->IsUnlocked[id];
    gameObject().SetActive(offered);
}

void BallUnlockUI::ShowBallInfo()
{
    m_Popup_BallInfo->ShowBallInfoPopup(BallData, Popup_BallInfo::c_Unlock);
    m_Focus->SetActive(false);
}

void BallUnlockUI::UnlockBall() { m_BallManager->UnlockBall(BallData->BallID); }

void BallUnlockUI::CheckWiring(Wiring& wiring) const
{
    const char* self = "BallUnlockUI";
    wiring.Require(self, "m_BallManager", m_BallManager);
    wiring.Require(self, "m_UIManager", m_UIManager);
    wiring.Require(self, "m_SpriteData", m_SpriteData);
    wiring.Require(self, "BallData", BallData);
    wiring.Require(self, "m_BallName", m_BallName);
    wiring.Require(self, "m_BallDamage", m_BallDamage);
    wiring.Require(self, "m_BallSpeed", m_BallSpeed);
    wiring.Require(self, "m_BallImage", m_BallImage);
    wiring.Require(self, "m_GlowImage", m_GlowImage);
    wiring.Require(self, "m_Focus", m_Focus);
    wiring.Require(self, "m_Popup_BallInfo", m_Popup_BallInfo);
}

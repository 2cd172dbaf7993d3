/*
 * Fills the card of one kind of ball from its content data: the numbers pass through the interface
 * manager's formatter, while the picture and the damage type's name come from BallPicture.
 * CheckWiring names the references that UpdateInfo relies on.
 */
#include "roster/GUIBall.h"

#include "content/BallData.h"
#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "platform/ui/TextLabel.h"
#include "roster/BallPicture.h"

void GUIBall::UpdateInfo(const ::BallData& BallData)
{
    NumberFormatter& format = m_UIManager->formatter();
    m_BallName->SetText(BallData.BallName);
    m_BallDescription->SetText(BallData.BallDescription);
    m_BallDamage->SetText(format.General(BallData.Damage));
    m_BallSpeed->SetText(format.General(BallData.Speed));
    BallPicture::Show(*m_BallImage, BallData, *m_SpriteData);
    m_BallDamageType->SetText(BallPicture::DamageTypeName(BallData));
}

// UpdateInfo dereferences these eight pointers without a null test, so a pointer newly used there
// needs its own line here.
void GUIBall::CheckWiring(Wiring& wiring) const
{
    const char* self = "GUIBall";
    wiring.Require(self, "m_UIManager", m_UIManager);
    wiring.Require(self, "m_SpriteData", m_SpriteData);
    wiring.Require(self, "m_BallName", m_BallName);
    wiring.Require(self, "m_BallDescription", m_BallDescription);
    wiring.Require(self, "m_BallDamage", m_BallDamage);
    wiring.Require(self, "m_BallSpeed", m_BallSpeed);
    wiring.Require(self, "m_BallDamageType", m_BallDamageType);
    wiring.Require(self, "m_BallImage", m_BallImage);
}

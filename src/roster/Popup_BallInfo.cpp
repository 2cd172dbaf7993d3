/*
 * Fills the ball information popup and binds its action button to the kind on show.
 * ShowBallInfoPopup hides both buttons, shows the one that the opening asks for, and then writes
 * the texts and pictures. A press goes straight to the roster, which unlocks or destroys a ball by
 * its id.
 */
#include "roster/Popup_BallInfo.h"

#include "content/BallData.h"
#include "foundation/Wiring.h"
#include "platform/GameObject.h"
#include "interface/IUIManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "roster/BallManager.h"
#include "roster/BallPicture.h"
#include "tutorial/ITutorial.h"

void Popup_BallInfo::ShowBallInfoPopup(const ::BallData* BallData, int Type)
{
    ShowPopup(true);
    // Both start hidden, as the last opening may have left either one showing; a `Type` that
    // matches neither branch leaves them so.
    m_UnlockButtonObject->SetActive(false);
    m_DestroyButtonObject->SetActive(false);
    const int id = BallData->BallID;
    Vantor::Gameplay::Balls::BallManager* roster = m_BallManager;
    if (Type == c_Unlock) {
        m_UnlockButtonObject->SetActive(true);
        // The listener of the last opening must go first, or one press would also unlock the kinds
        // shown before. The id is captured by value, so the action does not depend on `BallData`
        // later.
        m_UnlockButton->RemoveAllListeners();
        m_UnlockButton->AddListener([roster, id] { roster->UnlockBall(id); });
    } else if (Type == c_Remove) {
        m_DestroyButtonObject->SetActive(true);
        m_DestroyButton->RemoveAllListeners();
        m_DestroyButton->AddListener([roster, id] { roster->DestroyBall(id); });
    }
    // This must follow the branches above, since it overrules c_Remove: at a spawn level of 0 the
    // button just shown is hidden again.
    if (roster->SpawnLevel[static_cast<std::size_t>(id)] < 1)
        m_DestroyButtonObject->SetActive(false); // nothing to remove

    NumberFormatter& format = m_UIManager->formatter();
    m_BallName->SetText(BallData->BallName);
    m_BallDescription->SetText(BallData->BallDescription);
    m_BallDamage->SetText(format.General(BallData->Damage));
    m_BallSpeed->SetText(format.General(BallData->Speed));
    // The popup holds no label for the count, so the interface manager is asked to refresh it.
    m_UIManager->UpdateSpecificBallCount(id);
    BallPicture::Tint(*m_BallGlow, *BallData);
    BallPicture::Show(*m_BallImage, *BallData, *m_SpriteData);
    m_BallDamageType->SetText(BallPicture::DamageTypeName(*BallData));
    // The hint on a ball's information has led the player here.
    if (m_Tutorial->CompareTutorialPhase(TutorialStep::e_Objective::PurchaseBall))
        m_Tutorial->ShowHint(c_BallInfoHint, false);
}

void Popup_BallInfo::CheckWiring(Wiring& wiring) const
{
    // The base popup's own check runs first; ShowBallInfoPopup dereferences the fields below
    // without null tests.
    Popup::CheckWiring(wiring);
    const char* self = "Popup_BallInfo";
    wiring.Require(self, "m_BallManager", m_BallManager);
    wiring.Require(self, "m_Tutorial", m_Tutorial);
    wiring.Require(self, "m_SpriteData", m_SpriteData);
    wiring.Require(self, "m_BallName", m_BallName);
    wiring.Require(self, "m_BallDescription", m_BallDescription);
    wiring.Require(self, "m_BallDamage", m_BallDamage);
    wiring.Require(self, "m_BallSpeed", m_BallSpeed);
    wiring.Require(self, "m_BallDamageType", m_BallDamageType);
    wiring.Require(self, "m_UnlockButtonObject", m_UnlockButtonObject);
    wiring.Require(self, "m_DestroyButtonObject", m_DestroyButtonObject);
    wiring.Require(self, "m_UnlockButton", m_UnlockButton);
    wiring.Require(self, "m_DestroyButton", m_DestroyButton);
    wiring.Require(self, "m_BallImage", m_BallImage);
    wiring.Require(self, "m_BallGlow", m_BallGlow);
}

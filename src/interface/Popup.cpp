/*
 * Shows and hides a panel by scaling it and switching its object on or off, and keeps the
 * interface manager's dimming and active flag in step. Both directions stop the object's running
 * tweens first, so the latest call wins.
 */
#include "interface/Popup.h"

#include "foundation/Wiring.h"
#include "interface/DisplaySettings.h"
#include "interface/IUIManager.h"
#include "platform/Ease.h"
#include "platform/GameObject.h"
#include "platform/TweenService.h"

using namespace Engine;

void Popup::ShowPopup(bool DimBackground)
{
    if (DimBackground)
        m_UIManager->DimEverything(true);
    gameObject().SetActive(true);
    TweenService& tweens = Tweens::Service();
    tweens.Kill(gameObject()); // a hide under way would deactivate it again
    if (DisplaySettings::Current().ReducedMotion) {
        // Set outright, since a stopped tween or a panel built at another scale could leave it at
        // the wrong size.
        transform().SetLocalScale(1.0f);
    } else {
        transform().SetLocalScale({0.9f, 0.9f, 1.0f});
        tweens.Scale(transform(), 1.2f, 0.1f).SetEase(Ease::InQuad);
        tweens.Scale(transform(), 1.0f, 0.05f).SetEase(Ease::OutQuad).SetDelay(0.1f);
    }
    m_UIManager->IsUIActive = true;
}

void Popup::HidePopup()
{
    // Lifted even when the popup was shown without dimming.
    m_UIManager->DimEverything(false);
    GameObject* object = &gameObject();
    TweenService& tweens = Tweens::Service();
    tweens.Kill(*object); // a pop still under way would bring it back to full size
    if (DisplaySettings::Current().ReducedMotion) {
        transform().SetLocalScale(1.0f);
        object->SetActive(false);
    } else {
        tweens.Scale(transform(), 1.0f, 0.1f).SetEase(Ease::InQuad).OnComplete([object] { object->SetActive(false); });
    }
    // Cleared at once, though the panel stays active until its 0.1 s tween completes.
    m_UIManager->IsUIActive = false;
}

void Popup::CheckWiring(Wiring& wiring) const { wiring.Require("Popup", "m_UIManager", m_UIManager); }

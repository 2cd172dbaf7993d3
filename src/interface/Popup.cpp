#include "interface/Popup.h"

#include "foundation/Wiring.h"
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
    transform().SetLocalScale({0.9f, 0.9f, 1.0f});
    tweens.Scale(transform(), 1.2f, 0.1f).SetEase(Ease::InQuad);
    tweens.Scale(transform(), 1.0f, 0.05f).SetEase(Ease::OutQuad).SetDelay(0.1f);
    m_UIManager->IsUIActive = true;
}

void Popup::HidePopup()
{
    m_UIManager->DimEverything(false);
    GameObject* object = &gameObject();
    Tweens::Service().Scale(transform(), 1.0f, 0.1f).SetEase(Ease::InQuad).OnComplete([object] {
        object->SetActive(false);
    });
    m_UIManager->IsUIActive = false;
}

void Popup::CheckWiring(Wiring& wiring) const { wiring.Require("Popup", "m_UIManager", m_UIManager); }

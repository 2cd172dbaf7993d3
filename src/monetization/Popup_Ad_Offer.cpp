/*
 * Fills the ad offer's popup for one kind of reward and keeps its watch button in step with
 * whether a video can be shown. Opening it selects the matching content and amount, then binds the
 * button to the manager's ShowVideoAd; Update repeats the availability check.
 */
#include "monetization/Popup_Ad_Offer.h"

#include "foundation/Wiring.h"
#include "interface/IUIManager.h"
#include "monetization/AdOfferManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

using RewardedVideoType = IVideoAdManager::RewardedVideoType;

void Popup_Ad_Offer::CheckWiring(Wiring& wiring) const
{
    Popup::CheckWiring(wiring);
    wiring.Require("Popup_Ad_Offer", "m_AdOfferManager", m_AdOfferManager);
    wiring.Require("Popup_Ad_Offer", "m_VideoAdManager", m_VideoAdManager);
    wiring.Require("Popup_Ad_Offer", "m_AdOfferMoneyValue", m_AdOfferMoneyValue);
    wiring.Require("Popup_Ad_Offer", "m_AdOfferGemValue", m_AdOfferGemValue);
    wiring.Require("Popup_Ad_Offer", "m_AdOfferButton", m_AdOfferButton);
    wiring.Require("Popup_Ad_Offer", "m_WatchNote", m_WatchNote);
    if (m_AdOfferPopupContent.size() != 2)
        wiring.Require("Popup_Ad_Offer", "m_AdOfferPopupContent (the coin and the gem content)", nullptr);
}

void Popup_Ad_Offer::ShowAdOfferPopup(RewardedVideoType offerType)
{
    ShowPopup(true);
    // Both contents are hidden first, so the one from an earlier opening cannot stay beside the
    // new one.
    for (Engine::GameObject* content : m_AdOfferPopupContent)
        content->SetActive(false);
    m_AdOfferManager->ResetAdOfferTimer();
    if (offerType == RewardedVideoType::AdGem) {
        m_AdOfferPopupContent[1]->SetActive(true);
        m_AdOfferGemValue->SetText(m_UIManager->FormatNumber(m_AdOfferManager->OfferGemValue, false, 2));
    } else if (offerType == RewardedVideoType::AdMoney) {
        m_AdOfferPopupContent[0]->SetActive(true);
        m_AdOfferMoneyValue->SetText(m_UIManager->FormatNumber(m_AdOfferManager->OfferMoneyValue, false, 2));
    } else {
        return;
    }
    // Each opening adds a listener; without this removal, one press would also ask for the videos
    // of earlier openings.
    m_AdOfferButton->RemoveAllListeners();
    AdOfferManager* manager = m_AdOfferManager;
    m_AdOfferButton->AddListener([manager, offerType] { manager->ShowVideoAd(offerType); });
    // Checked at once, so the button is right from the opening on and does not wait for the next
    // Update.
    OfferWatch();
}

void Popup_Ad_Offer::Update() { OfferWatch(); }

void Popup_Ad_Offer::OfferWatch()
{
    const bool available = m_VideoAdManager != nullptr && m_VideoAdManager->IsVideoAvailable();
    if (m_AdOfferButton != nullptr && m_AdOfferButton->interactable() != available)
        m_AdOfferButton->SetInteractable(available);
    // The note must show exactly when no video is available, so equal values mean it is in the
    // wrong state. It is switched only then, not on every frame.
    if (m_WatchNote != nullptr && m_WatchNote->gameObject().activeSelf() == available)
        m_WatchNote->gameObject().SetActive(!available);
}

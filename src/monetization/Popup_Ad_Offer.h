#pragma once
// The ad offer's popup: what the offer pays (the coin content with its amount, or the gem
// content with its amount), the watch button that asks for the video, and the close button.
// While no video can be shown the watch button is switched off and its note says why (kept
// up to date while the popup shows, as a video may load or fail meanwhile). The close
// button only hides the popup: the offer stays in its box, to be opened again until the
// next offer replaces it. A typed popup; the offer box's button opens it.
//
// Lifecycle: built inactive at scale 0 by the ad offers' builder; each opening fills it
// anew and binds the watch button to the offer shown. It keeps no state of its own.
#include "interface/Popup.h"
#include "monetization/IVideoAdManager.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
class TextLabel;
} // namespace Engine
class AdOfferManager;

class Popup_Ad_Offer : public Popup {
public:
    AdOfferManager* m_AdOfferManager = nullptr;
    const IVideoAdManager* m_VideoAdManager = nullptr;
    Engine::TextLabel* m_AdOfferMoneyValue = nullptr;
    Engine::TextLabel* m_AdOfferGemValue = nullptr;
    // Entry 0 the coin content, entry 1 the gem content.
    std::vector<Engine::GameObject*> m_AdOfferPopupContent;
    Engine::Button* m_AdOfferButton = nullptr;
    Engine::TextLabel* m_WatchNote = nullptr; // why the watch button is off

    void CheckWiring(Wiring& wiring) const override;

    // Opens the popup over a dimmed game for an offer of `offerType` (and starts the offer
    // timer again).
    void ShowAdOfferPopup(IVideoAdManager::RewardedVideoType offerType);

protected:
    void Update() override;

private:
    // The watch button pressable while a video can be shown; otherwise its note shows.
    void OfferWatch();
};

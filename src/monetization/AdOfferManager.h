#pragma once
// The timed ad offers: now and then the play screen offers coins or gems for watching a
// rewarded video. One per scene, on the object "AdOfferManager" with the video manager.
//
// Every m_TimeToNextOffer minutes of scaled play (the timer also runs during the tutorial
// and while an offer shows; it starts again from each offer, each opening of the popup and
// each dismissal) one roll over the authored weights picks a coin offer, a gem offer or no
// offer this turn (a shown box then keeps its offer). A coin offer pays what the run has
// spent so far times a draw in the authored range, never less than the floor; a gem offer
// pays one of the authored amounts. Gem offers stop for the day once GemOffersLimit were
// claimed: every roll is then a coin offer. The offer shows as the box over the play field;
// its button opens the popup, whose watch button asks for the video and closes the offer;
// the video manager calls ClaimReward once the video was watched to its end, which pays.
// A video skipped or failed pays nothing, and the offer is gone: the next one comes with
// the timer.
//
// Lifecycle: the scene builder wires it; the loader sets GemAdsClaimedToday from "GOCT" at
// wake. At start it rolls an offer at once when the tutorial is completed, then zeroes the
// day's gem count on the first start of a new UTC day, in that order, so the first offer of
// a day still sees yesterday's count; the zero is not stored ("GOCT" keeps yesterday's
// count until the next gem claim), so a restart on that day reads yesterday's count again.
// A prestige dismisses the offer on show (IAdOfferManager).
#include "foundation/IWired.h"
#include "monetization/IAdOfferManager.h"
#include "monetization/IVideoAdManager.h"
#include "platform/Component.h"
#include "platform/ui/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class TextLabel;
} // namespace Engine
class IUIManager;
class ITutorial;
class Popup_Ad_Offer;
class AdOfferDraws;
class ResourceManager;
class RollTable;
class TimeManager;
class VideoAdManager;
struct RollTableData;

class AdOfferManager : public Engine::Component, public IAdOfferManager, public IWired {
public:
    using RewardedVideoType = IVideoAdManager::RewardedVideoType;

    void CheckWiring(Wiring& wiring) const override;

    ResourceManager* m_ResourceManager = nullptr;
    IUIManager* m_UIManager = nullptr;
    VideoAdManager* m_VideoAdManager = nullptr;
    RollTable* m_RollTable = nullptr;
    ITutorial* m_Tutorial = nullptr;
    TimeManager* m_TimeManager = nullptr;
    const RollTableData* m_RollTableAdOffers = nullptr; // its AdOfferRollTable and GemAdOffers
    // The offers' own draws; m_RollTable draws from them too (see AdOfferDraws).
    AdOfferDraws* m_Draws = nullptr;

    // Authored.
    float m_TimeToNextOffer = 5.0f;     // minutes between offers
    float m_MinOfferValue = 0.0f;       // the least coins a coin offer pays
    float m_OfferMultiplierMin = 1.0f;  // range of the coin offer's multiplier on the coins
    float m_OfferMultiplierMax = 1.0f;  //   spent in this run
    int GemOffersLimit = 0;             // gem offers that may be claimed a day

    // Seconds of scaled play since the last offer, its popup or its dismissal.
    float m_OfferTimer = 0.0f;

    // The offer box over the play field: its button opens the popup; its icon and amount
    // say what the offer pays.
    Engine::GameObject* m_AdOfferBox = nullptr;
    Engine::Button* m_ShowAdOfferPopupButton = nullptr;
    Engine::Image* m_AdOfferBoxIcon = nullptr;
    Engine::TextLabel* m_AdOfferBoxAmount = nullptr;
    Engine::Sprite m_CoinIcon;
    Engine::Sprite m_GemIcon;
    Popup_Ad_Offer* m_Popup_Ad_Offer = nullptr;

    float OfferMoneyValue = 0.0f; // coins of the last coin offer
    float OfferGemValue = 0.0f;   // gems of the last gem offer
    // False while an offer is rolled, true after a dismissal and at construction.
    bool OfferIsReady = true;
    int GemAdsClaimedToday = 0; // "GOCT"

    // How often the current scene dismissed an offer, and paid one.
    int OffersDismissed = 0;
    int OffersPaid = 0;

    // Computes a coin offer, stores it in OfferMoneyValue and returns it.
    float CalculateMoneyAdOffer();
    // Shows the box for an offer of `offerType`, its button bound to the popup of that offer.
    void ShowAdOfferButton(RewardedVideoType offerType);
    // Asks for the video of the offer and closes the offer.
    void ShowVideoAd(RewardedVideoType offerType);
    // Closes the offer: the box shrinks away, the popup hides; the timer starts again.
    void DismissAdOffer() override;
    // Pays the offer whose video was watched to its end (called by the video manager);
    // anything but the offer last asked for pays nothing, and an offer pays once.
    void ClaimReward(RewardedVideoType offerType) override;
    void ResetAdOfferTimer() { m_OfferTimer = 0.0f; }
    // The timer from zero, ready for the next offer; no control of the game calls it.
    void EnableAdOffers();

    // The offer the box shows now (None while it is hidden or shrinking away).
    RewardedVideoType ShownOffer() const { return m_ShownOffer; }

protected:
    void Start() override;
    void Update() override;

private:
    // Rolls a new offer and shows it (or, on a roll of no offer, leaves the box as it is).
    void OfferRandomAd();
    // Whether the builder wired what the offers need (a scene of a test may hold only the
    // manager the prestige dismisses).
    bool Wired() const;

    RewardedVideoType m_ShownOffer = RewardedVideoType::None;
    // The offer whose video was asked for and not yet paid.
    RewardedVideoType m_VideoWatchedFor = RewardedVideoType::None;
};

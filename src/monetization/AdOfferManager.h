#pragma once
// The rewarded-video offers that appear now and then over the game. One per scene. The
// offers themselves (their timer, rolls, box and popup) are still to come; for now it
// answers the prestige's dismissal: nothing is on show, so a dismissal only restarts the
// wait for the next offer and marks the manager ready for one.
//
// Lifecycle: created by the scene builder; it reads and writes no saved key yet.
#include "monetization/IAdOfferManager.h"
#include "platform/Component.h"

class AdOfferManager : public Engine::Component, public IAdOfferManager {
public:
    // Seconds of scaled play since the last offer, its popup or its dismissal.
    float m_OfferTimer = 0.0f;
    // False while an offer is rolled, true after a dismissal and at construction.
    bool OfferIsReady = true;
    // How often the current scene dismissed an offer.
    int OffersDismissed = 0;

    // How many watched offer videos the current scene paid.
    int RewardsClaimed = 0;

    void DismissAdOffer() override;
    void ClaimReward(IVideoAdManager::RewardedVideoType offerType) override;
};

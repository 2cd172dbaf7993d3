#pragma once
// What the prestige and the rewarded videos ask of the ad offers: close the offer on show,
// if any, and pay the offer whose video was watched. AdOfferManager is the one
// implementation; the player manager and the video manager hold it through this face.
#include "monetization/IVideoAdManager.h"

class IAdOfferManager {
public:
    // Closes the current offer (its box and popup) and restarts the wait for the next one.
    virtual void DismissAdOffer() = 0;
    // The video of an offer of coins (AdMoney) or gems (AdGem) was watched: pays it.
    virtual void ClaimReward(IVideoAdManager::RewardedVideoType offerType) = 0;

protected:
    ~IAdOfferManager() = default;
};

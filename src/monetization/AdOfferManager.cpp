#include "monetization/AdOfferManager.h"

// No box or popup exists yet to close; the timer and the readiness are what a dismissal
// leaves behind whatever was shown.
void AdOfferManager::DismissAdOffer()
{
    m_OfferTimer = 0.0f;
    OfferIsReady = true;
    ++OffersDismissed;
}

// No offer is rolled yet, so there is no amount to pay: the claim is counted and, as after
// any offer, the wait for the next one starts again.
void AdOfferManager::ClaimReward(IVideoAdManager::RewardedVideoType offerType)
{
    if (offerType != IVideoAdManager::RewardedVideoType::AdMoney && offerType != IVideoAdManager::RewardedVideoType::AdGem)
        return;
    ++RewardsClaimed;
    m_OfferTimer = 0.0f;
    OfferIsReady = true;
}

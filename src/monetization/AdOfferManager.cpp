#include "monetization/AdOfferManager.h"

// No box or popup exists yet to close; the timer and the readiness are what a dismissal
// leaves behind whatever was shown.
void AdOfferManager::DismissAdOffer()
{
    m_OfferTimer = 0.0f;
    OfferIsReady = true;
    ++OffersDismissed;
}

#pragma once
// What the prestige asks of the ad offers: close the offer on show, if any. AdOfferManager
// is the one implementation; the player manager holds it through this face.
class IAdOfferManager {
public:
    // Closes the current offer (its box and popup) and restarts the wait for the next one.
    virtual void DismissAdOffer() = 0;

protected:
    ~IAdOfferManager() = default;
};

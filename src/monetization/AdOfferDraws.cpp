/*
 * Seeds the offers' generator on the first call; later calls leave its sequence running.
 */
#include "monetization/AdOfferDraws.h"

void AdOfferDraws::SeedOnce(std::uint64_t runSeed)
{
    if (m_Seeded)
        return;
    m_Rng.Seed(runSeed ^ c_Stream);
    m_Seeded = true;
}

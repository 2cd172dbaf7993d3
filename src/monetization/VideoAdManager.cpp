#include "monetization/VideoAdManager.h"

#include "platform/Log.h"

#include <string>

void VideoAdManager::ShowAd(RewardedVideoType type)
{
    // Nothing to show: the reward is not remembered, so nothing is granted later.
    Engine::Debug::Log("Rewarded video " + std::to_string(static_cast<int>(type)) + " asked for: " + c_NotAvailable);
}

#pragma once
// The rewarded videos. One per scene. The game has no ad network yet, so no video is ever
// available: ShowAd only logs that it was asked and grants nothing, and the buttons that
// would start a video stay switched off and say so. RewardedVideoType names the reward of
// the video asked for last (None at scene creation).
//
// Lifecycle: created by the scene builder with the offline income; saves nothing.
#include "monetization/IVideoAdManager.h"
#include "platform/Component.h"

class VideoAdManager : public Engine::Component, public IVideoAdManager {
public:
    // What a video button says while no video can be shown.
    static constexpr const char* c_NotAvailable = "Videos are not available yet";

    RewardedVideoType rewardedVideoType = RewardedVideoType::None;

    bool IsVideoAvailable() const override { return false; }
    void ShowAd(RewardedVideoType type) override;
};

#pragma once
// What the features that pay for a watched video ask of the video manager: whether a video
// can be shown now, and to show one for a reward. VideoAdManager is the one implementation;
// the offline income and the video buttons hold it through this face. The reward itself
// comes back later, once the video was watched to its end (the offline income's
// ClaimOfflineIncome(true), the ad offer's ClaimReward, the booster's extra period).
class IVideoAdManager {
public:
    // The reward a video is shown for (saved nowhere; the numbers are the ad network's).
    enum class RewardedVideoType { None = 0, AdMoney = 1, AdGem = 2, Booster_BlockYield = 3, OfflineIncome = 4 };

    // False while no video can be shown (none loaded, or no ad network at all).
    virtual bool IsVideoAvailable() const = 0;
    // Shows a video for `type`; with none available the network reports the show failed
    // and nothing is granted.
    virtual void ShowAd(RewardedVideoType type) = 0;

protected:
    ~IVideoAdManager() = default;
};

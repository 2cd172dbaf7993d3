#pragma once
// The rewarded videos: wires the video manager to the receivers of its rewards (the ad
// offers, the offline income, the boosters) and to the ad network of this machine. For now
// nothing is wired beyond what the offline income's builder set.
// Static, no instances; called once by the scene builder.
struct GameSceneParts;

class VideoAdsBuilder {
public:
    VideoAdsBuilder() = delete;
    static void Build(GameSceneParts& parts);
};

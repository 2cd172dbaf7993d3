#pragma once
// The rewarded videos: the ad network of this machine (with its video overlay, behaving as
// the run's AdBehaviour says), the video manager wired to it and to the receivers of its
// rewards (the ad offers, the offline income, the boosters), the offline income's double
// button kept in step with the videos, and the booster popup's button that watches a video
// for one more period. Static, no instances; called once by the scene builder after the
// offline income's builder, which made the video manager.
struct GameSceneParts;

class VideoAdsBuilder {
public:
    VideoAdsBuilder() = delete;
    static void Build(GameSceneParts& parts);
};

#pragma once
// The banner that celebrates an achievement's level: a panel at the top of the canvas, over
// every layer, with the level's title and its description, and the two places it slides
// between (hidden above the canvas, shown under the status bar). Static, no instances; the
// achievements screen's builder calls it once and the interface manager moves the banner.
struct GameSceneParts;

class AchievementBannerView {
public:
    AchievementBannerView() = delete;
    static void Build(const GameSceneParts& parts);
};

#pragma once
// The achievements as authored in content/achievements.toml: for each achievement number a
// ladder of targets with one title per level and the two halves of its description, and the
// gems and points that every claim pays. Read once at start and shared read-only by the
// achievement manager, its rows and the completion banner.
#include <string>
#include <vector>

class ContentReader;

struct AchievementData {
    int AchievementID = 0;                    // index in every list of the manager; suffix of its keys
    std::vector<std::string> Name;            // one title per level (the banner shows it)
    std::string DescriptionFirstPart;         // before the target amount
    std::string DescriptionSecondPart;        // after the target amount
    std::vector<float> ObjectiveLevel;        // the target of each level, in order
};

struct AchievementsData {
    std::vector<AchievementData> Achievements; // index = AchievementID, one per number 0..13
    float AchievementGemReward = 0.0f;         // gems paid by every claim
    int AchievementPointsReward = 0;           // points paid by every claim

    static AchievementsData Read(ContentReader& reader);
};

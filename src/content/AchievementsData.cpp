#include "content/AchievementsData.h"

#include "content/ContentReader.h"
#include "foundation/AchievementId.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {
constexpr std::size_t c_Count = static_cast<std::size_t>(c_AchievementIdCount);
constexpr int c_Unfed = static_cast<int>(AchievementId::Unassigned);
// Counters reach the coin totals of many prestiges; a float holds far more than this.
constexpr double c_MaxTarget = 1e30;

// The id of the record at `index`: the achievement number the game reports to, which must
// be that index; a record past the last number is fed by nothing.
int ReadId(ContentReader& reader, std::size_t index)
{
    const std::size_t before = reader.ProblemCount();
    const int id = reader.Required<int>("id", Range::AtLeast(0));
    if (reader.ProblemCount() != before)
        return static_cast<int>(index);
    if (id >= c_AchievementIdCount)
        reader.Error("id", "no operation of the game reports to achievement " + std::to_string(id) +
                               ": the numbers run from 0 to " + std::to_string(c_AchievementIdCount - 1));
    else if (id != static_cast<int>(index))
        reader.Error("id", "id must be " + std::to_string(index) + " (its place in the list, counting from 0), found " +
                               std::to_string(id));
    return static_cast<int>(index);
}

// The ladder: targets rising strictly; the one achievement nothing reports to keeps a single
// placeholder target, as a ladder it could climb would promise the player more.
std::vector<float> ReadTargets(ContentReader& reader, int id)
{
    const std::size_t before = reader.ProblemCount();
    std::vector<float> targets = reader.List<float>("targets", 1, Range::AboveUpTo(0, c_MaxTarget));
    if (reader.ProblemCount() != before)
        return targets;
    for (std::size_t i = 1; i < targets.size(); ++i)
        if (targets[i] <= targets[i - 1]) {
            reader.Error("targets", i,
                         "targets must rise strictly: entry " + std::to_string(i) + " (" + Range::Text(targets[i]) +
                             ") is not above the one before (" + Range::Text(targets[i - 1]) + ")");
            return targets;
        }
    if (id == c_Unfed && targets.size() != 1)
        reader.Error("targets", "nothing in the game reports to achievement " + std::to_string(id) +
                                    ", so it has one placeholder target, found " + std::to_string(targets.size()));
    return targets;
}

AchievementData ReadAchievement(ContentReader& reader, std::size_t index)
{
    AchievementData achievement;
    achievement.AchievementID = ReadId(reader, index);
    reader.SetLabel("achievement " + std::to_string(achievement.AchievementID));
    achievement.DescriptionFirstPart = reader.Required<std::string>("description_first");
    if (reader.Has("description_first") && achievement.DescriptionFirstPart.empty())
        reader.Error("description_first", "description_first must not be empty");
    achievement.DescriptionSecondPart = reader.Required<std::string>("description_second");
    achievement.ObjectiveLevel = ReadTargets(reader, achievement.AchievementID);

    const std::size_t before = reader.ProblemCount();
    achievement.Name = reader.List<std::string>("names", 1);
    if (reader.ProblemCount() == before) {
        for (std::size_t i = 0; i < achievement.Name.size(); ++i)
            if (achievement.Name[i].empty()) {
                reader.Error("names", i, "a title must not be empty");
                break;
            }
        if (!achievement.ObjectiveLevel.empty() && achievement.Name.size() != achievement.ObjectiveLevel.size())
            reader.Error("names", "names must hold one title per target: " + std::to_string(achievement.ObjectiveLevel.size()) +
                                      (achievement.ObjectiveLevel.size() == 1 ? " target" : " targets") + ", found " +
                                      std::to_string(achievement.Name.size()) +
                                      (achievement.Name.size() == 1 ? " title" : " titles"));
    }
    // The rows and the banner read one title and one target per level.
    const std::size_t levels = std::max<std::size_t>(1, achievement.ObjectiveLevel.size());
    achievement.ObjectiveLevel.resize(levels, 1.0f);
    achievement.Name.resize(levels);
    reader.RejectUnknownKeys();
    return achievement;
}
} // namespace

AchievementsData AchievementsData::Read(ContentReader& reader)
{
    AchievementsData data;
    ContentReader settings = reader.Table("achievements");
    data.AchievementGemReward = settings.Required<float>("gem_reward", Range::Between(0, 10000));
    data.AchievementPointsReward = settings.Required<int>("points_reward", Range::Between(0, 10000));
    settings.RejectUnknownKeys();

    // Every number the game reports to has its row, so every one must be written.
    std::vector<ContentReader> records = reader.Tables("achievement", 0);
    for (std::size_t i = 0; i < records.size(); ++i) {
        AchievementData achievement = ReadAchievement(records[i], i);
        if (i < c_Count)
            data.Achievements.push_back(std::move(achievement));
    }
    if (records.size() < c_Count)
        reader.Error("achievement", "achievement must have " + std::to_string(c_Count) + " entries, one per number 0 to " +
                                        std::to_string(c_Count - 1) + ", found " + std::to_string(records.size()));
    // The game reads a row for every number: the missing ones stand in with one target.
    while (data.Achievements.size() < c_Count) {
        AchievementData filler;
        filler.AchievementID = static_cast<int>(data.Achievements.size());
        filler.Name = {""};
        filler.ObjectiveLevel = {1.0f};
        data.Achievements.push_back(std::move(filler));
    }
    return data;
}

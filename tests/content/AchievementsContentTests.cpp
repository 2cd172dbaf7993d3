// achievements.toml: the shipped file's ladders, and small broken files, each problem
// reported as "file:line:column: what is wrong".
#include "ContentFolder.h"
#include "content/ContentLoader.h"
#include "foundation/AchievementId.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ContentTest::ContentFolder;

namespace {

// The number no operation reports to. It gets a record like the others, but its ladder may hold
// only one placeholder target, so the helpers and both tests treat it apart.
constexpr int c_Unfed = static_cast<int>(AchievementId::Unassigned);

const std::string c_Head = "[achievements]\ngem_reward = 10\npoints_reward = 5\n"; // lines 1-3

// One record (6 lines): achievement `id` at lines 4 + 6·id to 9 + 6·id of a whole file.
std::string Record(int id, const std::string& targets = "[10, 100]", const std::string& names = "[\"Bronze\", \"Silver\"]",
                   const std::string& extra = "")
{
    return "[[achievement]]\nid = " + std::to_string(id) +
           "\ndescription_first = \"Destroy\"\ndescription_second = \"blocks\"\nnames = " + names + "\ntargets = " + targets +
           "\n" + extra;
}
// The unfed number gets one target with one title, because the loader refuses it a ladder of two.
// With the plain record there, the good file would already report a problem.
std::string Default(int id) { return id == c_Unfed ? Record(id, "[1]", "[\"Secret\"]") : Record(id); }

// A good file of `count` records, record `at` replaced by `replaced` when given.
std::string File(int count = c_AchievementIdCount, int at = -1, const std::string& replaced = "")
{
    // With `at` left at -1 no id matches, so every record is the default one. A `count` one short
    // leaves the last number out, and records are written in id order because the loader wants
    // each id to equal its place.
    std::string text = c_Head;
    for (int id = 0; id < count; ++id)
        text += id == at ? replaced : Default(id);
    return text;
}

// `text` with its line `line` left out.
std::string Without(std::string text, const std::string& line) { return text.erase(text.find(line), line.size()); }

// A good file with records `a` and `b` in each other's place.
std::string Swapped(int a, int b)
{
    std::string text = c_Head;
    for (int id = 0; id < c_AchievementIdCount; ++id)
        text += Default(id == a ? b : id == b ? a : id);
    return text;
}

// `what` names the case in a failure. An empty `problems` means that the file must load without a
// complaint.
struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> problems;
};

} // namespace

TEST(ContentShipped, AchievementsLadderEveryNumberTheGameReportsTo)
{
    // The shipped content must load without problems before its values mean anything, so the test
    // stops here with the loader's list if it doesn't.
    const ContentLoadResult result = ContentLoader::Load(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.Errors);
    const AchievementsData& data = result.Content.Achievements;
    // This stops the test on a wrong count, since the coin ladder below is looked up by using its
    // id as an index.
    ASSERT_EQ(data.Achievements.size(), static_cast<std::size_t>(c_AchievementIdCount));
    // Five claims buy a card draw of 50 gems.
    EXPECT_EQ(data.AchievementGemReward, 10.0f);
    EXPECT_GT(data.AchievementPointsReward, 0);
    for (const AchievementData& achievement : data.Achievements) {
        SCOPED_TRACE(achievement.AchievementID);
        if (achievement.AchievementID == c_Unfed) {
            // One level is the placeholder. The ladder rules below would fail for it, so the loop
            // moves on.
            EXPECT_EQ(achievement.ObjectiveLevel.size(), 1u) << "nothing reports to it";
            continue;
        }
        // A ladder climbed over days: several levels, the last far above the first.
        EXPECT_GE(achievement.ObjectiveLevel.size(), 4u);
        // A ladder that starts at 10 must reach at least 70. Taking the front and back is valid
        // because the loader refuses an empty target list.
        EXPECT_GE(achievement.ObjectiveLevel.back(), 7.0f * achievement.ObjectiveLevel.front());
    }
    // The coin ladders reach the totals of many prestiges.
    EXPECT_GE(data.Achievements[static_cast<std::size_t>(AchievementId::CoinsEarned)].ObjectiveLevel.back(), 1e15f);
}

TEST(ContentLoader, ChecksAchievementsToml)
{
    // Ids count from 0, so 14 achievements end at 13, and File(last) writes 13 records, 0 to 12.
    const int last = c_AchievementIdCount - 1;
    const Case cases[] = {
        {"a good file", File(), {}},
        {"a key nobody reads", File(c_AchievementIdCount, 0, Record(0, "[10, 100]", "[\"Bronze\", \"Silver\"]", "icon = 1\n")),
         {"achievements.toml:10:1: achievement 0: unknown key 'icon'"}},
        {"ids out of order", Swapped(1, 2),
         {"achievements.toml:11:6: achievement[1]: id must be 1 (its place in the list, counting from 0), found 2",
          "achievements.toml:17:6: achievement[2]: id must be 2 (its place in the list, counting from 0), found 1"}},
        {"the last one missing", File(last),
         {"achievements.toml:4:1: achievement must have 14 entries, one per number 0 to 13, found 13"}},
        {"a number nothing reports to", File() + Record(c_AchievementIdCount),
         {"achievements.toml:89:6: achievement[14]: no operation of the game reports to achievement 14: the numbers run from 0 to 13"}},
        {"a ladder that stalls", File(c_AchievementIdCount, 0, Record(0, "[10, 10]")),
         {"achievements.toml:9:16: achievement 0: targets must rise strictly: entry 1 (10) is not above the one before (10)"}},
        {"a ladder that falls", File(c_AchievementIdCount, 0, Record(0, "[100, 10]")),
         {"achievements.toml:9:17: achievement 0: targets must rise strictly: entry 1 (10) is not above the one before (100)"}},
        {"a title short", File(c_AchievementIdCount, 0, Record(0, "[10, 100]", "[\"Bronze\"]")),
         {"achievements.toml:8:9: achievement 0: names must hold one title per target: 2 targets, found 1 title"}},
        {"an empty title", File(c_AchievementIdCount, 0, Record(0, "[10, 100]", "[\"Bronze\", \"\"]")),
         {"achievements.toml:8:20: achievement 0: a title must not be empty"}},
        {"a target of nothing", File(c_AchievementIdCount, 0, Record(0, "[0, 100]")),
         {"achievements.toml:9:12: achievement 0: targets[0] must be > 0 and <= 1e+30, found 0"}},
        {"no ladder", File(c_AchievementIdCount, 0, Record(0, "[]", "[]")),
         {"achievements.toml:8:9: achievement 0: names must have at least 1 entry, found 0",
          "achievements.toml:9:11: achievement 0: targets must have at least 1 entry, found 0"}},
        {"a ladder for the one nothing reports to",
         File(c_AchievementIdCount, c_Unfed, Record(c_Unfed, "[1, 2]", "[\"A\", \"B\"]")),
         {"achievements.toml:69:11: achievement 10: nothing in the game reports to achievement 10, so it has one placeholder "
          "target, found 2"}},
        {"a negative reward", "[achievements]\ngem_reward = -1\npoints_reward = 5\n" + File().substr(c_Head.size()),
         {"achievements.toml:2:14: achievements: gem_reward must be in [0, 10000], found -1"}},
        {"no description", File(c_AchievementIdCount, 0, Without(Record(0), "description_second = \"blocks\"\n")),
         {"achievements.toml:4:1: achievement 0: missing required key 'description_second'"}},
    };
    // Each case gets a fresh folder, so no file is left over from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContentFolder folder;
        folder.Write("achievements.toml", c.text);
        // The whole list is compared, so an extra problem, a missing one or a different order
        // fails the case as well as a wrong text.
        EXPECT_EQ(folder.Problems(), c.problems);
    }
}

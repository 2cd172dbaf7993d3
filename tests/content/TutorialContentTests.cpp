// tutorial.toml: the shipped phases and hints, and small broken files, each problem reported
// as "file:line:column: what is wrong".
#include "ContentFolder.h"
#include "content/ContentLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ContentTest::ContentFolder;
using Objective = TutorialStep::e_Objective;

namespace {

// One good phase (8 lines), with `extra` lines added at its end.
std::string PhaseText(const std::string& objective = "DestroyBlocks", const std::string& target = "10",
                      const std::string& delay = "1.5", const std::string& icon = "Block", const std::string& hints = "[0]",
                      const std::string& extra = "")
{
    return "[[phase]]\nobjective = \"" + objective + "\"\ntarget = " + target + "\ndelay = " + delay +
           "\ntext = \"Tap the blocks\"\ncounter = true\nicon = \"" + icon + "\"\nhints = " + hints + "\n" + extra;
}

// One good hint of id `id` (4 lines).
std::string HintText(int id, const std::string& extra = "")
{
    // Ids 0 to 9 give texts of equal length, which lets a case cut whole hints off the front of
    // Hints(14) by HintText(0).size(). From id 10 on a text is one character longer, so that sum
    // would no longer fit.
    return "[[hint]]\nid = " + std::to_string(id) + "\ntarget = \"UI/BottomBar/ScreenButton0\"\ntext = \"Balls\"\n" + extra;
}

// `count` good hints numbered from 0.
std::string Hints(int count)
{
    std::string text;
    for (int id = 0; id < count; ++id)
        text += HintText(id);
    return text;
}

// A good file: `phase` (lines 1-8 when it is one phase) and then fourteen hints (from line 9,
// hint n at line 9 + 4n).
std::string File(const std::string& phase) { return phase + Hints(14); }

struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> problems;
};

} // namespace

TEST(ContentShipped, TutorialLeadsFromTheFirstTapToTheFirstLevelsWithHintsAtRealControls)
{
    const ContentLoadResult result = ContentLoader::Load(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.Errors);
    const TutorialData& tutorial = result.Content.Tutorial;
    // The places the game reads: the ball upgrade marks while phase 6 runs, drones after
    // phase 5, the trophies after phase 6.
    const Objective order[] = {Objective::DestroyBlocks,    Objective::SummonBall,   Objective::SummonBall_I,
                               Objective::ClaimDailyReward, Objective::DiscoverItem, Objective::EquipItem,
                               Objective::SpendCoins,       Objective::PurchaseBall, Objective::ReachLevel};
    // The loop reads order[i] for each step, so the counts must agree first: ASSERT ends the test
    // where EXPECT would go on and read past the array.
    ASSERT_EQ(tutorial.Steps.size(), std::size(order));
    for (std::size_t i = 0; i < tutorial.Steps.size(); ++i) {
        const TutorialStep& step = tutorial.Steps[i];
        SCOPED_TRACE(step.ObjectiveText);
        EXPECT_EQ(step.Objective, order[i]);
        // Stricter than the loader, which accepts a target of 0, for instance with the objective
        // None.
        EXPECT_GT(step.Requirement, 0.0f) << "each phase asks for something";
        EXPECT_FALSE(step.ObjectiveText.empty());
    }
    // The loader demands the same minimum. Checked with ASSERT because Hints[13] is read below.
    ASSERT_GE(tutorial.Hints.size(), 14u);
    for (std::size_t i = 0; i < tutorial.Hints.size(); ++i) {
        // Id and place must agree, so that the entry read below as Hints[13] is also the hint that
        // a phase names as 13.
        EXPECT_EQ(tutorial.Hints[i].Id, static_cast<int>(i));
        EXPECT_FALSE(tutorial.Hints[i].Target.empty()) << i;
    }
    // The hints do not follow the order of the buttons: 1, 3, 5 and 13 point at buttons 0, 3, 1
    // and 2. A hint inserted ahead of them moves them along and shows up here, even when the ids
    // have been renumbered.
    EXPECT_EQ(tutorial.Hints[1].Target, "UI/BottomBar/ScreenButton0");
    EXPECT_EQ(tutorial.Hints[3].Target, "UI/BottomBar/ScreenButton3");
    EXPECT_EQ(tutorial.Hints[5].Target, "UI/BottomBar/ScreenButton1");
    EXPECT_EQ(tutorial.Hints[13].Target, "UI/BottomBar/ScreenButton2");
}

TEST(ContentLoader, ChecksTutorialToml)
{
    const Case cases[] = {
        {"a good file", File(PhaseText()), {}},
        {"no phases: the tutorial starts completed", Hints(14), {}},
        {"a phase with nothing to report ends at once with a target of 0", File(PhaseText("None", "0")), {}},
        {"a key nobody reads", File(PhaseText("DestroyBlocks", "10", "1.5", "Block", "[0]", "arrow = true\n")),
         {"tutorial.toml:9:1: phase[0]: unknown key 'arrow'"}},
        {"a key nobody reads in a hint", PhaseText() + HintText(0, "colour = \"red\"\n") + Hints(14).substr(HintText(0).size()),
         {"tutorial.toml:13:1: hint[0]: unknown key 'colour'"}},
        {"an unknown objective", File(PhaseText("BreakBlocks")),
         {"tutorial.toml:2:13: phase[0]: objective must be one of \"None\", \"DestroyBlocks\", \"EarnCoins\", \"SummonBall\", "
          "\"ClaimDailyReward\", \"DiscoverItem\", \"EquipItem\", \"ReachLevel\", \"SpendCoins\", \"DiscoverBall\", "
          "\"PurchaseBall\", \"CompleteLevel\" or \"SummonBall_I\", found \"BreakBlocks\""}},
        {"an unknown icon", File(PhaseText("DestroyBlocks", "10", "1.5", "Arrow")),
         {"tutorial.toml:7:8: phase[0]: icon must be one of \"Coin\", \"Gem\", \"Star\", \"Ball\", \"Block\", \"CriticalStrike\", "
          "\"Info\", \"Level\", \"TransparentImage\", \"Inventory\" or \"FirstBallUnlock\", found \"Arrow\""}},
        {"a hint past the list", File(PhaseText("DestroyBlocks", "10", "1.5", "Block", "[0, 14]")),
         {"tutorial.toml:8:13: phase[0]: hints[1] must be in [0, 13], found 14"}},
        {"a negative hint", File(PhaseText("DestroyBlocks", "10", "1.5", "Block", "[-1]")),
         {"tutorial.toml:8:10: phase[0]: hints[0] must be in [0, 13], found -1"}},
        {"too few hints for the game's controls", PhaseText() + Hints(13),
         {"tutorial.toml:9:1: hint must have at least 14 entries, found 13"}},
        {"hint ids out of order", PhaseText() + HintText(1) + HintText(0) + Hints(14).substr(2 * HintText(0).size()),
         {"tutorial.toml:10:6: hint[0]: id must be 0 (its place in the list, counting from 0), found 1",
          "tutorial.toml:14:6: hint[1]: id must be 1 (its place in the list, counting from 0), found 0"}},
        {"a phase without reports that could never end", File(PhaseText("None", "1")),
         {"tutorial.toml:3:10: phase[0]: target must be 0 for the objective None (nothing reports its progress, so the "
          "phase could never end), found 1"}},
        {"a ball discovery that could never end", File(PhaseText("DiscoverBall", "2")),
         {"tutorial.toml:3:10: phase[0]: target must be 0 for the objective DiscoverBall (nothing reports its progress, so "
          "the phase could never end), found 2"}},
        {"a negative target", File(PhaseText("DestroyBlocks", "-3")), {"tutorial.toml:3:10: phase[0]: target must be >= 0, found -3"}},
        {"a negative delay", File(PhaseText("DestroyBlocks", "10", "-1")),
         {"tutorial.toml:4:9: phase[0]: delay must be in [0, 60], found -1"}},
    };
    for (const Case& c : cases) {
        // The rows share one EXPECT, so without this trace a failure would not tell which of them
        // it came from.
        SCOPED_TRACE(c.what);
        ContentFolder folder;
        folder.Write("tutorial.toml", c.text);
        // Messages are compared word for word: a new objective or icon in the loader's list
        // changes the expected text of its row above.
        EXPECT_EQ(folder.Problems(), c.problems);
    }
}

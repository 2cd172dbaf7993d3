// The end of the tutorial in the whole game: the last phase's completion, the developer's
// skip, what a completed tutorial leaves behind across a restart, and a game saved before
// the tutorial existed.
#include "TutorialGame.h"

#include "interface/Popup.h"
#include "rewards/Booster.h"
#include "rewards/BoosterManager.h"

#include <gtest/gtest.h>

using namespace TutorialTest;

using TutorialCompletion = TutorialGame;

namespace {
// A popup that the scene does not hold answers false, the same as one that is there but hidden, so
// a false answer alone does not tell the two apart.
bool PopupShown(Engine::Runtime& runtime, const char* name)
{
    Engine::GameObject* popup = runtime.scene().Find(std::string("UI/Popups/") + name);
    return popup != nullptr && popup->activeInHierarchy();
}
} // namespace

// Reports go straight to TutorialSequence, so no level is actually played. A completing report
// only starts the delay; the completed flag, the saved phase and the popup are checked once that
// delay has run out.
TEST_F(TutorialCompletion, TheLastPhaseCompletesTheTutorialOnceWithItsPopupAndABooster)
{
    Start(ReachLevel);
    EXPECT_TRUE(PopupShown(runtime, "UpgradesUnlockedPopup")) << "the last phase begins with its popup";
    EXPECT_TRUE(HintShown(13));
    ui().HideAllPopups();
    Frames(10);

    tutorial().TutorialSequence(5.0f); // as reaching level 5 reports
    EXPECT_EQ(FrameText(), "Objective Completed!");
    // The wait takes its length from the step that is still current, that step's NextPhaseDelay
    // plus a tenth of a second, so it has to be asked for before the phase moves on.
    WaitOutTransition();
    EXPECT_TRUE(tutorial().TutorialIsCompleted);
    // ReachLevel is 8, so a finished tutorial is saved as 9, one past the last phase.
    EXPECT_EQ(SavedPhase(), Phases);
    EXPECT_TRUE(PopupShown(runtime, "TutorialCompletedPopup"));
    EXPECT_FALSE(tutorial().CompareTutorialPhase(Objective::ReachLevel)) << "nothing reports any more";

    ui().HideAllPopups();
    Frames(10);
    tutorial().TutorialSequence(9.0f); // a late report changes nothing
    Frames(2);
    EXPECT_FALSE(PopupShown(runtime, "TutorialCompletedPopup")) << "the popup shows once";

    Restart();
    EXPECT_TRUE(tutorial().TutorialIsCompleted);
    EXPECT_FALSE(PopupShown(runtime, "TutorialCompletedPopup")) << "not again after a restart";
    for (int id = 0; id < 4; ++id)
        EXPECT_TRUE(ButtonAt("UI/BottomBar/ScreenButton" + std::to_string(id)).IsInteractable()) << id;
}

TEST_F(TutorialCompletion, TheCompletedTutorialGrantsOneCoinRushPeriod)
{
    Start(ReachLevel);
    auto& boosters = TestSupport::Find<BoosterManager>(runtime, "BoosterManager");
    if (boosters.Booster.empty())
        GTEST_SKIP() << "the scene builds no booster yet";
    // Starting from zero is what lets the check at the end put the running period down to the
    // tutorial's completion.
    ASSERT_EQ(boosters.Booster.front()->Duration, 0.0f) << "a new game has no booster running";
    tutorial().TutorialSequence(Step().Requirement);
    WaitOutTransition();
    ASSERT_TRUE(tutorial().TutorialIsCompleted);
    EXPECT_GT(boosters.Booster.front()->Duration, 0.0f) << "one Coin Rush period runs";
}

TEST_F(TutorialCompletion, SkippingUnlocksEveryScreenButtonAndCompletesAfterTheLastDelay)
{
    Start();
    tutorial().DebugSkipTutorial();
    for (int id = 0; id < 4; ++id)
        EXPECT_TRUE(ScreenButtonUnlocked(id)) << "SBL" << id;
    EXPECT_FALSE(tutorial().TutorialIsCompleted) << "the last phase's delay runs first";
    EXPECT_EQ(FrameText(), "Objective Completed!");
    // One wait is enough: the skip leaves a single delay to run, not one for each of the nine
    // phases.
    WaitOutTransition();
    EXPECT_TRUE(tutorial().TutorialIsCompleted);
    EXPECT_EQ(SavedPhase(), Phases);
    EXPECT_TRUE(PopupShown(runtime, "TutorialCompletedPopup"));
}

TEST_F(TutorialCompletion, AGameSavedBeforeTheTutorialWithLevelsBehindItStartsPastIt)
{
    struct Case {
        const char* what;
        int levelsCompleted;
        bool completed;
    };
    const Case cases[] = {
        {"a new game", 0, false},
        {"levels behind it", 1, true},
        {"a long game", 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Runtime game(TestSupport::HeadlessOptions(5));
        // Zero leaves the key unset, as in a new game. The count has to be in place before the
        // start, since the outcome is read right after it.
        if (c.levelsCompleted > 0)
            game.prefs().SetInt("LVLSTOTAL", c.levelsCompleted);
        ASSERT_TRUE(TestSupport::StartNewPlayerGame(game));
        Tutorial& t = TestSupport::Find<Tutorial>(game, "Tutorial");
        EXPECT_EQ(t.TutorialIsCompleted, c.completed);
        // Here -1 is the default for an unset key, so it means that no phase was saved; one
        // completed level is already enough for 9.
        EXPECT_EQ(game.prefs().GetInt("T", -1), c.completed ? static_cast<int>(Phases) : -1);
        EXPECT_EQ(game.scene().Find("UI/Popups/TutorialCompletedPopup")->activeInHierarchy(), false)
            << "no celebration for a tutorial never seen";
    }
}

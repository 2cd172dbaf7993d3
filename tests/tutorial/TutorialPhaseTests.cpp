// The tutorial in the whole game as a new player meets it: the phases' counters and their
// completion, reports that arrive out of turn, the beginning actions, the screen buttons'
// unlocks and the hints the screen buttons hide and show again.
#include "TutorialGame.h"

#include "items/CardManager.h"
#include "rewards/AchievementManager.h"
#include "rewards/DailyRewardManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace TutorialTest;

using TutorialPhases = TutorialGame;

// The number passed to TutorialSequence is the running total, not an increase: 3 shows as 3/10,
// and the later 10 reaches the target rather than making 13. The new phase is saved only when the
// delay is over, so in between the saved phase still reads as -1, the default for an unset key.
TEST_F(TutorialPhases, ANewGameStartsInTheFirstPhaseWithItsHintAndCountsTheBlocksToTheTarget)
{
    Start();
    EXPECT_FALSE(tutorial().TutorialIsCompleted);
    EXPECT_EQ(tutorial().TutorialPhase, DestroyBlocks);
    EXPECT_TRUE(tutorial().TutorialIsReady);
    EXPECT_TRUE(HintShown(0)) << "the hint on the play field";
    EXPECT_FALSE(ScreenButtonUnlocked(0)) << "the Balls button waits for its phase";
    EXPECT_EQ(FrameText(), "Tap the blocks to break them 0/10");

    tutorial().TutorialSequence(3.0f); // as the third block broken reports
    EXPECT_EQ(FrameText(), "Tap the blocks to break them 3/10");
    EXPECT_EQ(tutorial().TutorialPhase, DestroyBlocks);

    tutorial().TutorialSequence(10.0f);
    EXPECT_EQ(FrameText(), "Objective Completed!");
    EXPECT_FALSE(tutorial().TutorialIsReady);
    EXPECT_FALSE(HintShown(0)) << "a transition hides the hints";
    EXPECT_EQ(SavedPhase(), -1) << "the phase moves on only after the delay";

    WaitOutTransition();
    EXPECT_EQ(tutorial().TutorialPhase, SummonBall);
    EXPECT_EQ(SavedPhase(), SummonBall);
    EXPECT_TRUE(tutorial().TutorialIsReady);
    EXPECT_TRUE(ScreenButtonUnlocked(0)) << "SBL0 as the summoning phase begins";
    EXPECT_TRUE(ButtonAt("UI/BottomBar/ScreenButton0").IsInteractable());
    EXPECT_TRUE(HintShown(1));
    EXPECT_TRUE(HintShown(2));
}

// If each report started a transition of its own, the three would carry the tutorial from phase 0
// to phase 3.
TEST_F(TutorialPhases, AReportDuringATransitionIsIgnoredAndTheTransitionRunsOnce)
{
    Start();
    tutorial().TutorialSequence(10.0f);
    tutorial().TutorialSequence(12.0f); // more blocks break during the delay
    tutorial().TutorialSequence(20.0f);
    EXPECT_EQ(FrameText(), "Objective Completed!");
    WaitOutTransition();
    // Another 181 frames, so that a second transition left over from the extra reports would have
    // time to show.
    Wait(3.0f);
    EXPECT_EQ(tutorial().TutorialPhase, SummonBall) << "one phase further, not three";
    EXPECT_EQ(SavedPhase(), SummonBall);
}

TEST_F(TutorialPhases, AReporterWhoseObjectiveIsNotCurrentChangesNothingUntilItsPhaseCountsIt)
{
    Start();
    // A ball summoned while the blocks phase runs: the summoning reporter stays silent.
    SummonBalls(1);
    EXPECT_EQ(tutorial().TutorialPhase, DestroyBlocks);
    EXPECT_TRUE(tutorial().TutorialIsReady);
    EXPECT_EQ(FrameText(), "Tap the blocks to break them 0/10");
    EXPECT_FALSE(tutorial().CompareTutorialPhase(Objective::SummonBall));

    tutorial().TutorialSequence(10.0f);
    WaitOutTransition();
    // The summoning phase begins with its ball already in play: it counts at once.
    EXPECT_EQ(FrameText(), "Objective Completed!");
    // The phase has changed since the last wait, so this one takes its length from SummonBall's
    // own delay.
    WaitOutTransition();
    EXPECT_EQ(tutorial().TutorialPhase, SummonBall_I);
}

// The count carries over: one ball ends SummonBall, two more come during its delay, and the next
// phase finds all 3 as it begins. No ball is summoned after that, so the completion comes from the
// phase's own beginning.
TEST_F(TutorialPhases, APhaseCompletedDuringThePreviousPhasesDelayCountsAsItBegins)
{
    Start(SummonBall);
    SummonBalls(1);
    EXPECT_EQ(FrameText(), "Objective Completed!");
    SummonBalls(2); // during the delay: nobody listens for the first kind's count yet
    WaitOutTransition();
    EXPECT_EQ(tutorial().TutorialPhase, SummonBall_I);
    EXPECT_EQ(FrameText(), "Objective Completed!") << "3 of the first kind at the start of its phase";
    WaitOutTransition();
    EXPECT_EQ(tutorial().TutorialPhase, ClaimDailyReward);
}

TEST_F(TutorialPhases, ACardDrawnAndEquippedDuringTheDelayDoesNotLeaveTheEquipPhaseWaiting)
{
    Start(DiscoverItem);
    auto& cards = TestSupport::Find<CardManager>(runtime, "CardManager");
    resources().AddGems(200.0f, false);
    cards.PurchaseCard();
    Frames(1);
    EXPECT_EQ(FrameText(), "Objective Completed!");
    // The drawn card's popup equips it before the next phase begins.
    ASSERT_FALSE(cards.CardEquipSlotsData.empty());
    Press("UI/Popups/CardInfoPopup/EquipButton");
    // A failed check inside Press ends only Press and not the test, so this one stops the test
    // when the card did not reach the first slot.
    ASSERT_NE(cards.CardEquipSlotsData.front(), nullptr);
    WaitOutTransition();
    EXPECT_EQ(tutorial().TutorialPhase, EquipItem);
    EXPECT_EQ(FrameText(), "Objective Completed!");
    WaitOutTransition();
    EXPECT_EQ(tutorial().TutorialPhase, SpendCoins);
}

TEST_F(TutorialPhases, ARestartDuringAPhaseRunsItsBeginningActionsAgain)
{
    Start(ClaimDailyReward);
    EXPECT_TRUE(HintShown(3));
    EXPECT_TRUE(HintShown(4));
    EXPECT_TRUE(ScreenButtonUnlocked(3)) << "the Shop opens as its phase begins";
    // Hint 3 is turned off before the restart so that finding it on afterwards shows that the
    // beginning actions ran again, and not that an old state was kept.
    Press("UI/BottomBar/ScreenButton3");
    EXPECT_FALSE(HintShown(3)) << "the Shop's hint has done its work";

    Restart();
    EXPECT_EQ(tutorial().TutorialPhase, ClaimDailyReward);
    EXPECT_TRUE(tutorial().TutorialIsReady);
    EXPECT_TRUE(HintShown(3)) << "shown again as the phase begins again";
    EXPECT_TRUE(HintShown(4));
    EXPECT_EQ(FrameText(), "Claim your daily gems in the Shop");
}

TEST_F(TutorialPhases, TheClaimPhaseMakesTheClaimButtonPressableOnADayAlreadyClaimed)
{
    Start(ClaimDailyReward);
    auto& daily = TestSupport::Find<DailyRewardManager>(runtime, "DailyRewardManager");
    if (daily.DailyRewardButton == nullptr)
        GTEST_SKIP() << "the shop builds no claim button yet";
    EXPECT_TRUE(daily.DailyRewardButton->IsInteractable()) << "nothing else would let the phase end";
}

TEST_F(TutorialPhases, TheSummoningPhaseHidesTheBallsHintWhileTheBallScreenIsOpen)
{
    // A start at SummonBall unlocks only button 0, and Press requires an interactable button, so
    // button 3 has to be unlocked in the saved values before the start.
    runtime.prefs().SetInt("SBL3", 1); // the Shop button unlocked earlier
    Start(SummonBall);
    ASSERT_TRUE(HintShown(1));
    Press("UI/BottomBar/ScreenButton0");
    EXPECT_FALSE(HintShown(1));
    Press("UI/BottomBar/ScreenButton3");
    EXPECT_TRUE(HintShown(1)) << "another screen: the way back to the balls is shown again";
}

TEST_F(TutorialPhases, TheScreenButtonsUnlockAtTheirPhasesAndStayUnlocked)
{
    struct Case {
        int phase;
        std::vector<int> unlocked; // after the phase began
    };
    const Case cases[] = {
        {DestroyBlocks, {}}, {SummonBall, {0}}, {ClaimDailyReward, {3}}, {DiscoverItem, {1}}, {PurchaseBall, {}},
    };
    // The list is exact: an id that is not in it must still be locked. Each case jumps straight to
    // its phase in a fresh runtime, so ClaimDailyReward expects only button 3, although a game
    // played from the beginning would have unlocked button 0 by then as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Engine::Runtime fresh(TestSupport::HeadlessOptions(3));
        fresh.prefs().SetInt("T", c.phase);
        ASSERT_TRUE(TestSupport::StartNewPlayerGame(fresh));
        for (int id = 0; id < 4; ++id) {
            const bool expected = std::find(c.unlocked.begin(), c.unlocked.end(), id) != c.unlocked.end();
            EXPECT_EQ(fresh.prefs().GetInt("SBL" + std::to_string(id), 0) == 1, expected) << "SBL" << id;
        }
    }
    // The Upgrades button opens once the second kind is unlocked.
    Start(PurchaseBall);
    EXPECT_FALSE(ScreenButtonUnlocked(2));
    // Walks to the first kind that is still locked and relies on there being one: with kind 0
    // unlocked and kind 1 locked, it stops at 1.
    int kind = 0;
    while (roster().IsUnlocked[static_cast<std::size_t>(kind)])
        ++kind;
    // The coins come first, in the amount the unlock costs at this moment, so that the unlock can
    // be paid for.
    resources().AddMoney(roster().CalculateUnlockCost(), false);
    roster().UnlockBall(kind);
    Frames(1);
    EXPECT_EQ(FrameText(), "Objective Completed!");
    // No delay is waited out here: this button opens with the completion itself, unlike button 0,
    // which opens as the next phase begins.
    EXPECT_TRUE(ScreenButtonUnlocked(2));
    EXPECT_TRUE(ButtonAt("UI/BottomBar/ScreenButton2").IsInteractable());
}

TEST_F(TutorialPhases, TheTrophiesButtonShowsAsTheTutorialMovesPastTheSpendingPhase)
{
    Start(SpendCoins);
    auto& achievements = TestSupport::Find<AchievementManager>(runtime, "AchievementManager");
    if (achievements.AchievementsButton == nullptr) // a scene whose trophies screen has no button yet
        achievements.AchievementsButton = &runtime.scene().CreateObject("TestTrophiesButton");
    achievements.AchievementsButton->SetActive(false); // as the start leaves it at this phase
    // Reporting the step's own requirement completes the phase whatever its target is, without
    // spending any coins.
    tutorial().TutorialSequence(Step().Requirement);
    EXPECT_FALSE(achievements.AchievementsButton->activeSelf()) << "not before the phase is over";
    WaitOutTransition();
    EXPECT_EQ(tutorial().TutorialPhase, PurchaseBall);
    EXPECT_TRUE(achievements.AchievementsButton->activeSelf()) << "without waiting for the next start";
}

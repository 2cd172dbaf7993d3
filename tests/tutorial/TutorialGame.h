#pragma once
// The game as a new player meets it, in the tutorial: a fixture that starts and restarts the
// shipped scene headless on a fake clock, presses its buttons as a player would, lets game
// time pass, and reads the tutorial, its frame's text and the hints it asks for.
#include "content/TutorialStep.h"
#include "economy/ResourceManager.h"
#include "foundation/SavedKeys.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "roster/BallManager.h"
#include "tutorial/Tutorial.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace TutorialTest {

using Objective = TutorialStep::e_Objective;

// The shipped phases by their places.
enum Phase : int {
    DestroyBlocks = 0,
    SummonBall = 1,
    SummonBall_I = 2,
    ClaimDailyReward = 3,
    DiscoverItem = 4,
    EquipItem = 5,
    SpendCoins = 6,
    PurchaseBall = 7,
    ReachLevel = 8,
    Phases = 9,
};

struct TutorialGame : ::testing::Test {
    TutorialGame() : runtime(TestSupport::HeadlessOptions(11)) {}

    Engine::Runtime runtime;

    // A new game, or one saved at `phase`.
    void Start(int phase = -1)
    {
        if (phase >= 0)
            runtime.prefs().SetInt(SavedKeys::TutorialPhase.name(), phase);
        ASSERT_TRUE(TestSupport::StartNewPlayerGame(runtime));
        WireFrameText();
    }
    void Restart()
    {
        runtime.RequestSceneLoad(GameScene::Name);
        Frames(2);
        WireFrameText();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Frame(1.0 / 60.0);
    }
    // Game time passing, in frames of a sixtieth of a second.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
    // Past the current phase's delay.
    void WaitOutTransition() { Wait(Step().NextPhaseDelay + 0.1f); }

    Tutorial& tutorial() { return TestSupport::Find<Tutorial>(runtime, "Tutorial"); }
    UIManager& ui() { return TestSupport::Find<UIManager>(runtime, "UIManager"); }
    ResourceManager& resources() { return TestSupport::Find<ResourceManager>(runtime, "ResourceManager"); }
    Vantor::Gameplay::Balls::BallManager& roster()
    {
        return TestSupport::Find<Vantor::Gameplay::Balls::BallManager>(runtime, "BallManager");
    }
    const TutorialStep& Step() { return *tutorial().TutorialObjectives[static_cast<std::size_t>(tutorial().TutorialPhase)]; }

    // The frame's text (a label of the test's own while the scene builds no frame).
    std::string FrameText() { return tutorial().m_TutorialObjectiveText->text(); }
    bool HintShown(int hint)
    {
        const auto& requests = tutorial().HintRequests;
        const auto found = requests.find(hint);
        return found != requests.end() && found->second;
    }
    int SavedPhase() { return runtime.prefs().GetInt(SavedKeys::TutorialPhase.name(), -1); }
    bool ScreenButtonUnlocked(int id) { return runtime.prefs().GetInt("SBL" + std::to_string(id), 0) == 1; }

    Engine::Button& ButtonAt(const std::string& path)
    {
        Engine::GameObject* found = runtime.scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->GetComponent<Engine::Button>();
    }
    void Press(const std::string& path)
    {
        Engine::Button& button = ButtonAt(path);
        ASSERT_TRUE(button.IsInteractable()) << path;
        button.NotifyPointerDown();
        button.NotifyPointerUp();
        button.NotifyClick();
        Frames(1);
    }
    // Summons `count` balls of the first kind as its panel's button does, with the coins
    // to pay for them.
    void SummonBalls(int count)
    {
        for (int i = 0; i < count; ++i) {
            resources().AddMoney(roster().CalculateSpawnUpgradeCost(0), false);
            roster().PurchaseBall(0);
        }
        Frames(1);
    }

private:
    void WireFrameText()
    {
        if (tutorial().m_TutorialObjectiveText == nullptr) {
            Engine::GameObject& label = runtime.scene().CreateObject("TestFrameText");
            tutorial().m_TutorialObjectiveText = &label.AddComponent<Engine::TextLabel>();
            if (!tutorial().TutorialIsCompleted)
                tutorial().TutorialSequence(0.0f); // the frame shows the phase again
        }
    }
};

} // namespace TutorialTest

// The restart of the options page in the shipped game: its button asks first, in a popup
// that leaves everything as it was when cancelled or closed; only its confirmation deletes
// the saved game, and the game then starts again as on a new install, in the tutorial.
#include "scene/PlayerScreenGame.h"

#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using PlayerScreenTest::c_Popup;
using PlayerScreenTest::c_RestartButton;
using PlayerScreenTest::PlayerScreenGame;

namespace {
class RestartGame : public PlayerScreenGame {
protected:
    void Prepare()
    {
        Store().SetFloat("MB", 5000.0f);
        Store().SetFloat("MP", 420.0f);
        Store().SetFloat("MS", 3.0f);
        Store().SetInt("CL0", 2);
        Store().SetInt("LVLSTOTAL", 40);
        Start();
        OpenOptions();
    }
};
} // namespace

TEST_F(RestartGame, CancelAndTheCrossLeaveTheGameAsItWas)
{
    Prepare();
    ASSERT_FALSE(Shown(c_Popup));
    const std::vector<std::string> keys = Store().Keys();
    for (const std::string way : {"CancelButton", "CloseButton"}) {
        Press(c_RestartButton);
        Seconds(0.3);
        ASSERT_TRUE(Shown(c_Popup)) << way;
        EXPECT_EQ(Text(c_Popup + "/Title"), "Restart the game?");
        Press(c_Popup + "/" + way);
        Seconds(0.3);
        EXPECT_FALSE(Shown(c_Popup)) << way;
        // The options page is still open under it, taking the presses.
        EXPECT_TRUE(Shown(PlayerScreenTest::c_Options + "RestartGame")) << way;
        EXPECT_TRUE(Interface().IsUIActive) << way;
        EXPECT_EQ(Store().Keys(), keys) << way;
        EXPECT_FLOAT_EQ(Resources().MoneyValue, 5000.0f) << way;
        EXPECT_FLOAT_EQ(Resources().GemValue, 420.0f) << way;
    }
}

TEST_F(RestartGame, TheConfirmationStartsANewGame)
{
    Prepare();
    Press(c_RestartButton);
    Seconds(0.3);
    Press(c_Popup + "/ConfirmButton");
    Seconds(0.5);
    // A new game: nothing of the old one in the store or on the screen.
    for (const char* key : {"MB", "MS", "CL0", "LVLSTOTAL"})
        EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_FLOAT_EQ(Resources().MoneyValue, 0.0f);
    EXPECT_FLOAT_EQ(Resources().GemValue, 10.0f);
    EXPECT_FLOAT_EQ(Resources().GoldValue, 0.0f);
    EXPECT_FALSE(Shown(c_Popup));
    EXPECT_FALSE(Shown("UI/Screens/PlayerScreen"));
    EXPECT_FALSE(TestSupport::Find<Tutorial>(runtime, "Tutorial").TutorialIsCompleted);

    // The store holds what a first start writes, and nothing of the old game.
    const std::vector<std::string> restarted = Store().Keys();
    std::vector<std::string> firstStart;
    {
        Engine::Runtime fresh(TestSupport::HeadlessOptions(15));
        ASSERT_TRUE(TestSupport::StartNewPlayerGame(fresh));
        for (int i = 0; i < 30; ++i)
            fresh.Frame(1.0 / 60.0);
        firstStart = fresh.prefs().Keys();
    }
    EXPECT_EQ(restarted, firstStart);
}

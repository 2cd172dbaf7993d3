// The platform services in the shipped game: analytics reach the local collector (a passed
// level at once, a tutorial step on the schedule), the first level-up posts 1, a player who
// declined the sign-in posts nothing until the button signs them in and then posts the full
// total, the leaderboard screen shows the standings with the player's row highlighted, the
// profile and the best score stay beside the save, and More games opens its authored link.
#include "interface/Popup_Leaderboard.h"
#include "interface/UiKit.h"
#include "platform/Log.h"
#include "platform/ui/Image.h"
#include "playfield/LevelManager.h"
#include "scene/PlayerScreenGame.h"
#include "services/AnalyticsService.h"
#include "services/CrossPromo.h"
#include "services/GPGSIds.h"
#include "services/GameServices.h"
#include "services/SecondAnalyticsService.h"
#include "support/JsonReader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>


namespace {
const std::string c_SignInButton = PlayerScreenTest::c_Statistics + "SignInButton";
const std::string c_LeaderboardButton = PlayerScreenTest::c_Statistics + "LeaderboardButton";
const std::string c_MoreGamesButton = PlayerScreenTest::c_Options + "Version/MoreGamesButton";
const std::string c_Board = "UI/Popups/LeaderboardPopup";

// The shipped game on a data folder of its own, with the log's lines kept.
class ServicesGame {
public:
    explicit ServicesGame(const std::string& folder)
    {
        Engine::RuntimeOptions options = TestSupport::HeadlessOptions(3);
        options.dataDir = folder;
        runtime = std::make_unique<Engine::Runtime>(options);
        std::string error;
        EXPECT_TRUE(runtime->Open(&error)) << error;
        runtime->log().AddSink([this](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::vector<std::string> lines;

    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
};

class ServicesInTheGame : public PlayerScreenTest::PlayerScreenGame {
protected:
    TestSupport::TempFolder folder{"sf-services"};
    std::unique_ptr<ServicesGame> game;

    // Plays on the data folder (the fixture's own runtime stays unused).
    void StartOnFolder(bool declines = false)
    {
        game.reset();
        game = std::make_unique<ServicesGame>(folder.path());
        if (declines)
            GameServices::Shared().SetDeclinesSignIn(true);
        ASSERT_TRUE(TestSupport::StartShippedGame(*game->runtime));
    }
    Engine::Runtime& Run() { return *game->runtime; }
    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Run().Frame(1.0 / 60.0);
    }
    LevelManager& Levels() { return TestSupport::Find<LevelManager>(Run(), "LevelManager"); }
    // Breaks every standing block of the layout in play, as the balls would: one level-up.
    void ClearLevel()
    {
        TestSupport::BreakActiveLayout(Levels());
        Step(2);
        Step(240); // the next layout lays itself out
    }
    // A finger on the button at `path` (one it could press now), then a frame.
    void PressOn(const std::string& path)
    {
        Engine::GameObject* object = Run().scene().Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsInteractable()) << path;
        button->NotifyPointerDown();
        button->NotifyPointerUp();
        button->NotifyClick();
        Step(1);
    }
    // The player screen from the bottom bar, on its profile (0) or options (1) page.
    void OpenPlayerScreen(int tab)
    {
        PressOn("UI/BottomBar/ScreenButton4");
        PressOn("UI/Screens/PlayerScreen/TabButtons/TabButton" + std::to_string(tab));
        Step(30);
    }
    std::vector<std::string> CollectorLines()
    {
        std::vector<std::string> lines;
        std::ifstream in(folder / AnalyticsService::c_FileName);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::int64_t Best() { return GameServices::Shared().BestScore(GPGSIds::leaderboard_achievement_points); }
};
} // namespace

TEST_F(ServicesInTheGame, APassedLevelReachesTheCollectorAtOnceATutorialStepWaitsForTheSchedule)
{
    StartOnFolder();
    EXPECT_TRUE(SecondAnalyticsService::Shared().IsInitialized());
    TestSupport::Find<StatisticsManager>(Run(), "StatisticsManager").ResetTimeInTutorialPhase(0);
    Step(2);
    EXPECT_TRUE(CollectorLines().empty()); // waits

    const int level = Levels().Level;
    ClearLevel();
    const std::vector<std::string> lines = CollectorLines();
    ASSERT_EQ(lines.size(), 2u);
    const auto step = TestSupport::JsonReader::Parse(lines[0]);
    const auto passed = TestSupport::JsonReader::Parse(lines[1]);
    ASSERT_TRUE(step && passed) << lines[0] << "\n" << lines[1];
    EXPECT_EQ(*step->Member("event")->string(), "tutorialPhase");
    EXPECT_EQ(*step->Member("params")->Member("tutorialStep")->number(), 0.0);
    EXPECT_EQ(*passed->Member("event")->string(), "levelPassed");
    EXPECT_EQ(*passed->Member("params")->Member("userLevel")->number(), static_cast<double>(level + 1));
    EXPECT_EQ(passed->Member("params")->object()->front().first, "timePlayedInLevel");
    EXPECT_EQ(passed->Member("params")->object()->back().first, "userLevel");
}

TEST_F(ServicesInTheGame, TheFirstLevelUpOfAFreshGamePostsOne)
{
    StartOnFolder();
    EXPECT_EQ(game->Count("GOOGLE_PLAY_SIGN_IN_RESULT: Success"), 1);
    EXPECT_TRUE(GameServices::Shared().IsActive());
    ClearLevel();
    EXPECT_EQ(Levels().TotalLevelsCompleted, 1);
    EXPECT_EQ(Best(), 1);
    EXPECT_EQ(game->Count("Leaderboard score posting ended as: True"), 1);
}

TEST_F(ServicesInTheGame, ADeclinedSignInPostsNothingUntilTheButtonSignsInThenTheFullTotal)
{
    StartOnFolder(/*declines=*/true);
    EXPECT_EQ(game->Count("GOOGLE_PLAY_SIGN_IN_RESULT: Canceled"), 1);
    EXPECT_EQ(TestSupport::Find<Engine::TextLabel>(Run(), (c_SignInButton + "/Text").c_str()).text(), "Sign in");
    ClearLevel();
    ClearLevel();
    EXPECT_EQ(game->Count("Leaderboard score posting ended as: False"), 2);
    EXPECT_EQ(Best(), 0);

    // Asked again by the button (a prompt that may always come), the player says yes.
    GameServices::Shared().SetDeclinesSignIn(false);
    OpenPlayerScreen(0);
    PressOn(c_SignInButton);
    EXPECT_EQ(game->Count("GOOGLE_PLAY_SIGN_IN_RESULT: Success"), 1);
    EXPECT_EQ(TestSupport::Find<Engine::TextLabel>(Run(), (c_SignInButton + "/Text").c_str()).text(), "Signed in");
    ClearLevel();
    EXPECT_EQ(Levels().TotalLevelsCompleted, 3);
    EXPECT_EQ(Best(), 3);
    EXPECT_EQ(game->Count("Leaderboard score posting ended as: True"), 1);
}

TEST_F(ServicesInTheGame, ADeclinedPromptAtStartIsNotAskedAgainAtTheNextStart)
{
    StartOnFolder(/*declines=*/true);
    GameServices::Shared().SetDeclinesSignIn(false); // would say yes now, if asked
    StartOnFolder();
    // The start may prompt only once, and that prompt was turned down: nobody asks.
    EXPECT_EQ(game->Count("GOOGLE_PLAY_SIGN_IN_RESULT: Canceled"), 1);
    EXPECT_FALSE(GameServices::Shared().IsSignedIn());
}

TEST_F(ServicesInTheGame, TheLeaderboardScreenShowsTheStandingsWithThePlayersRowHighlighted)
{
    StartOnFolder();
    ClearLevel();
    OpenPlayerScreen(0);
    PressOn(c_LeaderboardButton);
    Step(30);
    ASSERT_TRUE(Run().scene().Find(c_Board)->activeInHierarchy());
    auto text = [&](int row, const char* part) {
        return TestSupport::Find<Engine::TextLabel>(Run(), (c_Board + "/Rows/Row" + std::to_string(row) + "/" + part).c_str())
            .text();
    };
    // The authored rivals (2500, 900, 320, 75, 12) and the player's 1, best first.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Nova", "2500"}, {"Brickwright", "900"}, {"Pixel Pete", "320"}, {"Marlo", "75"}, {"Tess", "12"}, {"You (you)", "1"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SCOPED_TRACE(row);
        EXPECT_EQ(text(row, "Rank"), std::to_string(row));
        EXPECT_EQ(text(row, "Name"), expected[i].first);
        EXPECT_EQ(text(row, "Score"), expected[i].second);
        const auto& background =
            TestSupport::Find<Engine::Image>(Run(), (c_Board + "/Rows/Row" + std::to_string(row)).c_str());
        EXPECT_EQ(background.color() == UiKit::Palette::Selected, row == 6);
    }
    EXPECT_FALSE(Run().scene().Find(c_Board + "/Rows/Row7")->activeSelf());
    EXPECT_EQ(TestSupport::Find<Engine::TextLabel>(Run(), (c_Board + "/Note").c_str()).text(), "");
    PressOn(c_Board + "/CloseButton");
    Step(30);
    EXPECT_FALSE(Run().scene().Find(c_Board)->activeInHierarchy());
}

TEST_F(ServicesInTheGame, TheProfileAndTheBestScoreStayBesideTheSave)
{
    StartOnFolder();
    ClearLevel();
    ClearLevel();
    StartOnFolder(); // the next start of the game
    EXPECT_TRUE(GameServices::Shared().IsSignedIn());
    EXPECT_EQ(Best(), 2);
    const std::vector<LeaderboardRow> rows = GameServices::Shared().Standings(GPGSIds::leaderboard_achievement_points);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows.back().IsPlayer);
    EXPECT_EQ(rows.back().Score, 2);
}

TEST_F(ServicesInTheGame, MoreGamesOpensItsAuthoredLinkThroughTheOpener)
{
    StartOnFolder();
    auto& promo = TestSupport::Find<CrossPromo>(Run(), c_MoreGamesButton.c_str());
    std::vector<std::string> opened;
    promo.m_Opener = [&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    OpenPlayerScreen(1);
    PressOn(c_MoreGamesButton);
    EXPECT_EQ(opened, std::vector<std::string>{TestSupport::ShippedContent().Services.CrossPromoURL});
    EXPECT_TRUE(ServicesData::IsWebLink(opened.front()));
}

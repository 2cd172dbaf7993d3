// The achievements in the whole game, through their screen: a counter reaching its target
// turns its row claimable and shows the banner once per level (also across a restart); a
// claim through the row's button pays the gems and points, keeps the surplus for the next
// level and may leave the row claimable at once; the screen sorts claimable rows up as it
// opens.
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextLabel.h"
#include "rewards/Achievement.h"
#include "rewards/AchievementManager.h"
#include "tutorial/Tutorial.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr const char* c_Rows = "UI/Screens/AchievementsScreen/Content/List/";
constexpr int c_Blocks = 0; // the ladder under test: [100, 200]

// The shipped content with achievement 0 climbing [100, 200] and rewards that tell the
// claims apart from the starting gems.
GameContent MakeContent()
{
    GameContent content = TestSupport::ShippedContent();
    AchievementData& blocks = content.Achievements.Achievements[c_Blocks];
    blocks.ObjectiveLevel = {100.0f, 200.0f};
    blocks.Name = {"Breaker", "Smasher"};
    content.Achievements.AchievementGemReward = 7.0f;
    content.Achievements.AchievementPointsReward = 3;
    return content;
}

struct AchievementGame : ::testing::Test {
    AchievementGame() : runtime(TestSupport::HeadlessOptions(5)) {}

    Runtime runtime;
    GameContent content = MakeContent();

    void Start()
    {
        GameScene::Register(content);
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        Frames(1);
    }
    void Reload()
    {
        runtime.RequestSceneLoad(GameScene::Name);
        Frames(2);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            runtime.Frame(1.0 / 60.0);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    GameObject& Object(const std::string& path)
    {
        GameObject* found = runtime.scene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    std::string Row(int id) { return std::string(c_Rows) + "Achievement" + std::to_string(id); }
    std::string Text(const std::string& path) { return Object(path).GetComponent<TextLabel>()->text(); }
    bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }
    bool ClaimShown(int id) { return Object(Row(id) + "/ClaimButton").activeSelf(); }
    float Bar(int id) { return Object(Row(id) + "/Bar").GetComponent<ProgressBar>()->value(); }
    void Press(const std::string& path)
    {
        Button& button = *Object(path).GetComponent<Button>();
        ASSERT_TRUE(button.IsInteractable()) << path;
        button.NotifyPointerDown();
        button.NotifyPointerUp();
        button.NotifyClick();
    }
    // The screen, opened from the bottom bar as a player does.
    void OpenScreen()
    {
        Press("UI/BottomBar/ScreenButton5");
        Frames(12);
    }
    void Claim(int id) { Press(Row(id) + "/ClaimButton"); }
    bool BannerShown() { return Object("UI/AchievementBanner").activeSelf(); }
    AchievementManager& Manager() { return TestSupport::Find<AchievementManager>(runtime, "AchievementManager"); }
    ResourceManager& Resources() { return TestSupport::Find<ResourceManager>(runtime, "ResourceManager"); }
    int SavedInt(const std::string& key, int missing = -1)
    {
        return runtime.prefs().HasKey(key) ? runtime.prefs().GetInt(key) : missing;
    }
    // The names of the shown rows, top to bottom.
    std::vector<std::string> Order()
    {
        std::vector<std::string> names;
        for (const Transform* row : Object(std::string(c_Rows).substr(0, std::string(c_Rows).size() - 1)).transform().children())
            if (row->gameObject().activeSelf())
                names.push_back(row->gameObject().name());
        return names;
    }
};

} // namespace

TEST_F(AchievementGame, AReportOverTwoTargetsClaimsTwiceWithOneBannerPerLevelAndEndsCompleted)
{
    Start();
    OpenScreen();
    EXPECT_EQ(Text(Row(c_Blocks) + "/Description"), "Destroy 100 blocks");
    EXPECT_EQ(Text(Row(c_Blocks) + "/Progress"), "0 / 100");
    EXPECT_FALSE(ClaimShown(c_Blocks));
    EXPECT_FALSE(Shown("UI/BottomBar/ScreenButton5/AchievementNotification"));
    const float gems = Resources().GemValue;

    // 350 at once: claimable, the banner names the first level and slides away after 2.5 s.
    Manager().UpdateAchievement(c_Blocks, 350.0f);
    EXPECT_TRUE(ClaimShown(c_Blocks));
    EXPECT_EQ(Text(Row(c_Blocks) + "/Progress"), "100 / 100");
    EXPECT_FLOAT_EQ(Bar(c_Blocks), 1.0f);
    EXPECT_TRUE(Shown("UI/BottomBar/ScreenButton5/AchievementNotification"));
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(Text("UI/AchievementBanner/Name"), "Breaker");
    EXPECT_EQ(Text("UI/AchievementBanner/Description"), "Destroy 100 blocks");
    EXPECT_EQ(SavedInt("AC0"), 0);
    Seconds(2.6f);
    EXPECT_FALSE(BannerShown());

    // The first claim leaves 250, over the next target: claimable at once, without a banner.
    Claim(c_Blocks);
    EXPECT_FLOAT_EQ(Resources().GemValue, gems + 7.0f);
    EXPECT_EQ(Manager().AchievementPoints, 3);
    EXPECT_EQ(SavedInt("AP"), 3);
    EXPECT_EQ(SavedInt("AL0"), 1);
    EXPECT_FLOAT_EQ(runtime.prefs().GetFloat("AA0"), 250.0f);
    EXPECT_EQ(Text("UI/Screens/AchievementsScreen/Content/Points"), "Achievement Points: 3");
    EXPECT_EQ(Text(Row(c_Blocks) + "/Description"), "Destroy 200 blocks");
    EXPECT_EQ(Text(Row(c_Blocks) + "/Progress"), "200 / 200");
    EXPECT_TRUE(ClaimShown(c_Blocks));
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(SavedInt("AC0"), 1) << "the flag is ready again";
    EXPECT_TRUE(Shown("UI/BottomBar/ScreenButton5/AchievementNotification")) << "the row is claimable again";

    // The next report to it shows the banner of the second level, once.
    Manager().UpdateAchievement(c_Blocks, 1.0f);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(Text("UI/AchievementBanner/Name"), "Smasher");
    EXPECT_EQ(SavedInt("AC0"), 0);
    Seconds(2.6f);
    Manager().UpdateAchievement(c_Blocks, 1.0f);
    EXPECT_FALSE(BannerShown());

    // The last claim: every level claimed, the last target twice, a full bar, the mark.
    Claim(c_Blocks);
    EXPECT_FLOAT_EQ(Resources().GemValue, gems + 14.0f);
    EXPECT_EQ(Manager().AchievementPoints, 6);
    EXPECT_FLOAT_EQ(Manager().AchievementAttributes[c_Blocks], 52.0f);
    EXPECT_EQ(Text(Row(c_Blocks) + "/Progress"), "200 / 200");
    EXPECT_FLOAT_EQ(Bar(c_Blocks), 1.0f);
    EXPECT_FALSE(ClaimShown(c_Blocks));
    EXPECT_TRUE(Shown(Row(c_Blocks) + "/Completed"));
    EXPECT_EQ(Order().front(), "Achievement0") << "a completed row goes first";

    // Counters keep growing after the last level; nothing more is paid.
    Manager().UpdateAchievement(c_Blocks, 500.0f);
    EXPECT_FALSE(ClaimShown(c_Blocks));
    Manager().AchievementClaimed(c_Blocks);
    EXPECT_FLOAT_EQ(Resources().GemValue, gems + 14.0f);
}

TEST_F(AchievementGame, TheSurplusOfAClaimStaysAndALevelShortOfItsTargetWaits)
{
    Start();
    OpenScreen();
    Manager().UpdateAchievement(c_Blocks, 250.0f);
    Claim(c_Blocks);
    EXPECT_EQ(Text(Row(c_Blocks) + "/Progress"), "150 / 200");
    EXPECT_FALSE(ClaimShown(c_Blocks));
    EXPECT_FLOAT_EQ(Bar(c_Blocks), 0.75f);
    // A claim asked for while the level is short pays nothing.
    const float gems = Resources().GemValue;
    Manager().AchievementClaimed(c_Blocks);
    EXPECT_FLOAT_EQ(Resources().GemValue, gems);
    EXPECT_EQ(Manager().AchievementLevels[c_Blocks], 1);
}

TEST_F(AchievementGame, TheBannerShowsOncePerLevelAcrossARestart)
{
    // A fresh install: a counter already at its target (no "AC" key) celebrates at start.
    runtime.prefs().SetFloat("AA0", 120.0f);
    Start();
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(SavedInt("AC0"), 0);
    Seconds(3.0f);

    // Restarted before claiming: still claimable, no second banner.
    Reload();
    OpenScreen();
    EXPECT_TRUE(ClaimShown(c_Blocks));
    EXPECT_FALSE(BannerShown());
    EXPECT_TRUE(Shown("UI/BottomBar/ScreenButton5/AchievementNotification"));
    Manager().UpdateAchievement(c_Blocks, 1.0f);
    EXPECT_FALSE(BannerShown());

    // Claimed, restarted: the flag is ready for the next level, which celebrates when reached.
    Claim(c_Blocks);
    Reload();
    EXPECT_FALSE(BannerShown());
    Manager().UpdateAchievement(c_Blocks, 200.0f);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(Text("UI/AchievementBanner/Name"), "Smasher");
}

TEST_F(AchievementGame, OpeningTheScreenSortsClaimableRowsUpAndCompletedOnesFirst)
{
    runtime.prefs().SetFloat("AA4", 1e6f);  // summons: claimable
    runtime.prefs().SetInt("AL3", 6);        // card draws: every level claimed
    runtime.prefs().SetFloat("AA3", 500.0f);
    runtime.prefs().SetFloat("AA8", 5.5f);   // ball upgrades: 5.5 of 10
    Start();
    OpenScreen();
    const std::vector<std::string> order = Order();
    ASSERT_EQ(order.size(), 13u) << "every row but the one nothing reports to";
    // The rows move in turn: the completed row goes first, then the claimable one is put at
    // the top before it; the others sink by how far they are from their targets.
    EXPECT_EQ(order[0], "Achievement4");
    EXPECT_EQ(order[1], "Achievement3");
    const auto at = [&order](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_LT(at("Achievement8"), at("Achievement0")) << "a row under way above an untouched one";
    EXPECT_FALSE(runtime.scene().Find(Row(10))->activeSelf());
}

TEST_F(AchievementGame, TheButtonWaitsForTheTutorialToPassItsPhase)
{
    // A tutorial of nine phases, whatever the content holds; the saved phase "T" says where
    // the player is (nine: completed).
    static const TutorialStep step{};
    struct Case {
        int phase;
        bool shown;
    };
    for (const Case c : {Case{0, false}, Case{6, false}, Case{7, true}, Case{9, true}}) {
        SCOPED_TRACE(c.phase);
        runtime.prefs().SetInt("T", c.phase);
        GameScene::Register(content, [](Scene& scene) {
            auto* tutorial = scene.Find("Tutorial")->GetComponent<Tutorial>();
            if (tutorial->TutorialObjectives.size() != 9)
                tutorial->TutorialObjectives.assign(9, &step);
        });
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        Frames(1);
        EXPECT_EQ(Object("UI/BottomBar/ScreenButton5").activeSelf(), c.shown);
    }
}

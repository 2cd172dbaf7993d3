// The level loop in a whole scene: the last block of the layout in use levels up before it
// goes home, the reward goes through the coin gain, a fragment per level, the balls reset,
// the level is saved and the spawn wave grows on physics steps.
#include "support/StandIns.h"
#include "content/BallData.h"
#include "content/BlockData.h"
#include "content/ColorData.h"
#include "economy/ResourceManager.h"
#include "economy/StatisticsManager.h"
#include "foundation/RollTable.h"
#include "foundation/RollTableData.h"
#include "foundation/StatEffect.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIRect.h"
#include "playfield/Ball.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/DummyBlock.h"
#include "playfield/FX_Block_Spawn.h"
#include "playfield/LevelLayout.h"
#include "playfield/LevelManager.h"
#include "rewards/AchievementManager.h"
#include "rewards/PiggyBank.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsService.h"
#include "services/GameServices.h"
#include "services/GoogleLeaderboards.h"
#include "roster/BallManager.h"
#include "scene/BallTemplates.h"
#include "tutorial/Tutorial.h"

#include "support/GameSceneSupport.h"
#include "support/SavedGameStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Engine;
using namespace Vantor::Gameplay::Balls;

namespace {
constexpr double c_Step = 0.02; // one physics step per frame

// A test first changes the fields it needs, then calls Load, which builds the scene from them. The
// pointers are null until then and point at components the scene owns.
struct LevelScene : ::testing::Test {
    std::unique_ptr<Runtime> runtime;
    BallData kind;
    BlockData shape;
    ColorData palette{"Test", {{1, 0.4f, 0.4f, 1}}};
    RollTableData rolls;
    // A Multiply effect of 1.0 doubles the value instead of leaving it alone: a reward of 100 is
    // paid as 200.
    StatEffect doubleCoins{StatEffect::e_StatType::CoinYield, StatEffect::e_Cal::Multiply, 1.0f};
    ResourceManager* resources = nullptr;
    BlockManager* blocks = nullptr;
    BallManager* roster = nullptr;
    LevelManager* levels = nullptr;
    FX_Block_Spawn* wave = nullptr;
    AchievementManager* achievements = nullptr;
    Tutorial* tutorial = nullptr;
    StatisticsManager* statistics = nullptr;
    PiggyBank* piggy = nullptr;
    // Belongs to the fixture, not the scene, so a test can read the recorded events directly.
    AnalyticsService analyticsService;
    UIManager* ui = nullptr;
    Transform* spawn = nullptr;
    // Slots of each layout: (x, y), all squares; every layout holds one block by default.
    std::vector<std::vector<Vector2>> layouts{{{0, 1}}, {{1, 1}}};
    // How many entries the tutorial list gets. Each entry is the first layout, so only the length
    // of the list changes.
    int tutorialLayouts = 1;
    // Builds the level manager before the interface, so that it starts first.
    bool levelsBeforeInterface = false;
    // Runs once the runtime exists but before the scene is built, which is the moment to put saved
    // values into its prefs.
    std::function<void()> beforeLoad;

    void SetUp() override
    {
        kind.BallID = 0;
        kind.BallName = "Basic";
        kind.Speed = 0.0f; // balls stay where the test puts them
        kind.Damage = 1.0f;
        kind.CollisionRadius = 0.3f;
        kind.CollisionMask = 0;
        shape.ID = 0;
        // With the modifier below, a block's life is 5 at level 1 and grows by 1 a level: 6 at
        // level 2, 8 at level 4.
        shape.LifeBase = 5.0f;
        shape.LifeModifier = 1.0f;
        shape.CoinValue = 0.0f; // only the level reward pays
        rolls.BlockRollTable = {0, 0, 0, 0, 0};
    }

    // Called by each test rather than by SetUp, so that layouts, flags and beforeLoad can be set
    // first. The one frame at the end lets the managers start, and it counts as one step of
    // playing time in the first level.
    void Load()
    {
        runtime = std::make_unique<Runtime>(TestSupport::HeadlessOptions(11));
        if (beforeLoad)
            beforeLoad();
        SceneRegistry::Register("LevelTest", [this](Scene& s) { Build(s); });
        runtime->LoadScene("LevelTest");
        runtime->Frame(c_Step);
    }

    void Build(Scene& s)
    {
        // The level manager is created either here or after the block manager, never twice. Its
        // references are filled in further down in both cases.
        if (levelsBeforeInterface)
            levels = &s.CreateObject("LevelManager").AddComponent<LevelManager>();
        ui = &TestSupport::BuildInterface(s);
        // Hangs under the object named UI, so the interface has to be built before this line.
        ui->LevelValue = &s.CreateObject("LevelValue", &s.Find("UI")->transform()).AddComponent<TextLabel>();
        achievements = &s.CreateObject("AchievementManager").AddComponent<AchievementManager>();
        tutorial = &s.CreateObject("Tutorial").AddComponent<Tutorial>();
        // Completed by default, so levels are not held to the tutorial list. The two tests that
        // need the tutorial running clear this after Load.
        tutorial->TutorialIsCompleted = true;
        statistics = &s.CreateObject("StatisticsManager").AddComponent<StatisticsManager>();
        resources = &s.CreateObject("ResourceManager").AddComponent<ResourceManager>();
        resources->m_UIManager = ui;
        resources->m_StatisticsManager = statistics;
        TestSupport::WireEconomyStandIns(s, *resources);
        piggy = &s.CreateObject("PiggyBank").AddComponent<PiggyBank>();
        piggy->m_ResourceManager = resources;
        piggy->m_UIManager = ui;
        // The balance counts what is earned on top of the start, so there is room for 14 - 10 = 4
        // gems. A level brings 3: the first leaves 3, the second would make 6 and is cut to 4.
        piggy->StartGems = 10.0f;
        piggy->MaxGems = 14.0f; // full after two levels
        resources->FragmentsRequirementBase = 100.0f;

        GameObject& m = s.CreateObject("BlockManager");
        auto& roller = m.AddComponent<RollTable>();
        blocks = &m.AddComponent<BlockManager>();
        blocks->BasicBlockBaseChance = 1;
        blocks->RollTable = &roller;
        blocks->BlockRollTable = &rolls;
        blocks->m_BlockData = {&shape};
        blocks->ColorPalettes = {&palette};
        blocks->m_SquareBlock = Block::CreateTemplate(s, [this](Scene& sc, Transform* parent) -> GameObject& {
            GameObject& root = sc.CreateObject("Square", parent);
            root.SetLayer(3);
            // Half the width is 0.1, so the wave touches a block 0.1 before it reaches its centre,
            // as long as the block lies straight along an axis from the wave.
            root.AddComponent<BoxCollider2D>().SetSize({0.2f, 0.2f});
            GameObject& image = sc.CreateObject("Image", &root.transform());
            auto& block = root.AddComponent<Block>();
            block.m_BlockData = &shape;
            block.m_SpriteRenderer = &image.AddComponent<SpriteRenderer>();
            return root;
        });

        if (!levelsBeforeInterface)
            levels = &s.CreateObject("LevelManager").AddComponent<LevelManager>();
        // Layout i of the test becomes index i of LevelLayouts, which is what ActiveLayoutID
        // refers to. The managers wired in here must already exist.
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            GameObject& object = s.CreateObject("Layout" + std::to_string(i));
            auto& layout = object.AddComponent<LevelLayout>();
            layout.m_BlockManager = blocks;
            layout.m_ResourceManager = resources;
            layout.m_LevelManager = levels;
            layout.m_UIManager = ui;
            layout.m_AchievementManager = achievements;
            layout.m_Tutorial = tutorial;
            layout.m_StatisticsManager = statistics;
            for (Vector2 at : layouts[i]) {
                GameObject& slot = s.CreateObject("Slot", &object.transform());
                slot.transform().SetPosition(at);
                layout.DummyBlocks.push_back(&slot.AddComponent<DummyBlock>());
            }
            levels->LevelLayouts.push_back(&layout);
        }
        for (int i = 0; i < tutorialLayouts; ++i)
            levels->TutorialLevelLayouts.push_back(levels->LevelLayouts.front());

        GameObject& w = s.CreateObject("Wave");
        w.transform().SetPosition({0, 0});
        wave = &w.AddComponent<FX_Block_Spawn>();
        wave->FX_SpawnPoint = &w.transform();
        // Four units in 0.2 seconds make 0.4 per physics step, so the full radius is reached after
        // ten steps. The wave sits at the origin, so a slot's reach is its distance from (0, 0).
        wave->m_EndRadius = 4.0f;
        wave->m_Timer = 0.2f;

        roster = &TestSupport::BuildRoster(s, {&kind}, ui, {0, -4}, true);
        spawn = roster->BallSpawnPoint;

        // The level manager is wired this late because the roster and the wave have only just been
        // made.
        levels->m_ResourceManager = resources;
        levels->m_BlockManager = blocks;
        levels->m_BallManager = roster;
        levels->m_UIManager = ui;
        levels->m_Tutorial = tutorial;
        levels->m_AchievementManager = achievements;
        levels->m_FX_Block_Spawn = wave;
        levels->m_StatisticsManager = statistics;
        levels->m_PiggyBank = piggy;
        levels->m_GoogleLeaderboards = &s.CreateObject("Leaderboards").AddComponent<GoogleLeaderboards>();
        // Signed in, as the game signs the player in at its start: only then are scores taken.
        GameServices::Shared().SignIn(SignInInteractivity::CanPromptAlways, {});
        auto& analytics = s.CreateObject("Analytics").AddComponent<AnalyticsManager>();
        analytics.m_Service = &analyticsService;
        analytics.m_ResourceManager = resources;
        analytics.m_StatisticsManager = statistics;
        analytics.m_BallManager = roster;
        statistics->m_AnalyticsManager = &analytics;
        // Reaching level n pays 50 times n before the coin gain: 100 for level 2, 150 for level 3.
        levels->m_LevelBaseReward = 50.0f;
        blocks->m_LevelManager = levels;
        TestSupport::WireBlockSupplyStandIns(s, *blocks);
        TestSupport::AddSavedGame(s); // last: the loader wakes after every manager
    }

    // Looks the layout up afresh on each call, so the answer changes as soon as a level is
    // completed.
    LevelLayout& Active() const { return *levels->LevelLayouts[static_cast<std::size_t>(levels->ActiveLayoutID)]; }

    // The blocks standing on the field, in pool order.
    std::vector<Block*> Standing() const
    {
        std::vector<Block*> standing;
        // Blocks that went home stay children of the manager but are inactive, so both the
        // component and the active flag are checked.
        for (Transform* child : blocks->transform().children())
            if (auto* block = child->gameObject().GetComponent<Block>(); block != nullptr && child->gameObject().activeSelf())
                standing.push_back(block);
        return standing;
    }

    // Breaks every block of the layout in use; returns the last one broken.
    Block* ClearLevel()
    {
        // Stays null when the layout in use has no block standing.
        Block* last = nullptr;
        // Standing returns a copy taken before the first hit. Breaking the last block lays out the
        // next level inside BlockHit, and those new blocks are not in the copy, so one call clears
        // one level only.
        for (Block* block : Standing()) {
            if (block->m_LevelLayout != &Active())
                continue;
            last = block;
            // Far more damage than any life used here, so one hit breaks the block.
            block->BlockHit(1e6f);
        }
        return last;
    }

    // The key must have been saved, and as a float: std::get throws if the value is of another
    // type.
    float Float(const char* key) const { return std::get<float>(*runtime->prefs().Get(key)); }
    int Int(const char* key) const { return std::get<std::int32_t>(*runtime->prefs().Get(key)); }
};
} // namespace

TEST_F(LevelScene, TheFirstLevelLaysOutTheFirstLayoutAndTheWaveRevealsIt)
{
    Load();
    EXPECT_EQ(levels->Level, 1);
    EXPECT_EQ(levels->ActiveLayoutID, 0);
    // Only the layout in use is filled; the other stays without blocks until it is drawn.
    EXPECT_EQ(levels->LevelLayouts[0]->LevelBlocks, 1);
    EXPECT_EQ(levels->LevelLayouts[1]->LevelBlocks, 0);
    EXPECT_EQ(ui->LevelValue->text(), "1");
    ASSERT_NE(LevelManager::LevelCompletedReward, nullptr);
    // Hidden until the wave, which waits a quarter of a second.
    ASSERT_EQ(Standing().size(), 1u);
    EXPECT_TRUE(Standing()[0]->IsSpawnFXReady);
    // With the frame run by Load this makes 11 x 0.02 = 0.22 seconds, just short of the wait.
    for (int i = 0; i < 10; ++i)
        runtime->Frame(c_Step);
    EXPECT_FALSE(wave->IsActive);
    // Now at 0.42 seconds, about 0.17 into the wave. Its radius is past 3, well beyond the block
    // one unit from the centre.
    for (int i = 0; i < 10; ++i)
        runtime->Frame(c_Step);
    EXPECT_FALSE(Standing()[0]->IsSpawnFXReady);
}

TEST_F(LevelScene, TheLastBlockLevelsUpAndLaysOutTheNextLayoutBeforeItGoesHome)
{
    Load();
    // Added after Load, so the effect applies to the reward of this level.
    ResourceManager::CoinYield->StatEffects.push_back(&doubleCoins);
    Block* last = ClearLevel();
    ASSERT_NE(last, nullptr);

    EXPECT_EQ(levels->Level, 2);
    EXPECT_EQ(Int("Level"), 2);
    EXPECT_EQ(Int("LVLSTOTAL"), 1);
    EXPECT_EQ(ui->LevelValue->text(), "2");
    EXPECT_EQ(blocks->CurrentLevel(), 2);
    // The next layout took a fresh block: the broken one was still on the field.
    EXPECT_EQ(Active().LevelBlocks, 1);
    // Only the broken block is home, and it got there after the new layout was placed. Had it gone
    // home first, the pool could have handed it out again while it was still breaking.
    ASSERT_EQ(blocks->SquareBlockPool->AvailableObjects().size(), 1u);
    EXPECT_EQ(blocks->SquareBlockPool->AvailableObjects().front(), last);
    ASSERT_EQ(Standing().size(), 1u);
    EXPECT_NE(Standing()[0], last);
    // 50 x 2 through the coin gain, which the effect doubles.
    EXPECT_FLOAT_EQ(resources->MoneyValue, 200.0f);
    EXPECT_FLOAT_EQ(Float("MB"), 200.0f);
    EXPECT_FLOAT_EQ(resources->PrestigeFragments, 1.0f);
    EXPECT_FLOAT_EQ(achievements->AchievementAttributes[0], 1.0f);
    EXPECT_FLOAT_EQ(achievements->AchievementAttributes[1], 1.0f);
    EXPECT_FLOAT_EQ(Float("LFTM_BD"), 1.0f);
    EXPECT_FLOAT_EQ(statistics->LifetimeBlocksDestroyed, 1.0f);
    // The reports: the level's figures to the analytics (then started again), the total to
    // the leaderboard, three gems to the piggy bank.
    ASSERT_FALSE(analyticsService.Recorded().empty());
    const AnalyticsEvent& passed = analyticsService.Recorded().back();
    EXPECT_EQ(passed.Name, "levelPassed");
    // The event names the level just reached, not the one that was cleared.
    EXPECT_EQ(std::get<std::int32_t>(*passed.Find("userLevel")), 2);
    // The full reward is in the figure, so it has to be paid before the event is recorded. The
    // counters go back to zero only after that, as checked below.
    EXPECT_FLOAT_EQ(std::get<float>(*passed.Find("incomeInLevel")), 200.0f);
    EXPECT_FLOAT_EQ(std::get<float>(*passed.Find("timePlayedInLevel")), static_cast<float>(c_Step));
    EXPECT_FLOAT_EQ(statistics->TotalIncomeInLevel, 0.0f);
    EXPECT_FLOAT_EQ(statistics->TimeInLevel(), 0.0f);
    // At least, not exactly: the shared services outlive a single test, so a higher score may
    // already be there.
    EXPECT_GE(GameServices::Shared().BestScore(GPGSIds::leaderboard_achievement_points), 1);
    EXPECT_FLOAT_EQ(piggy->Balance, 3.0f);
    EXPECT_FLOAT_EQ(Float("PB"), 3.0f);
    EXPECT_EQ(piggy->LastNotice(), "+3<sprite=0>");
    // CoinYield is static and its list holds the address of a fixture member, so the effect is
    // taken out before the fixture goes away.
    ResourceManager::CoinYield->StatEffects.clear();
    runtime->Frame(c_Step); // a fresh block takes its life at its first start
    EXPECT_FLOAT_EQ(Standing()[0]->m_BlockLife, 6.0f); // the life of level 2
}

TEST_F(LevelScene, AReusedBlockTakesTheLifeOfTheLevelItIsPlacedAt)
{
    // Both layouts have two slots, so the outcome is the same whichever is drawn next.
    layouts = {{{0, 1}, {1, 1}}, {{0, 1}, {1, 1}}};
    Load();
    Block* first = Standing().front();
    // One of two blocks, so the level does not change yet and this block is waiting in the pool
    // when the next layout is placed.
    first->BlockHit(1e6f); // home with the life of level 1
    ASSERT_FLOAT_EQ(first->m_BlockLife, 5.0f);
    ClearLevel();
    ASSERT_EQ(levels->Level, 2);
    runtime->Frame(c_Step);
    const std::vector<Block*> standing = Standing();
    // One slot takes the waiting block and the other a fresh one, since the last block broken is
    // still on the field at that moment. Both must have the life of level 2.
    ASSERT_EQ(standing.size(), 2u);
    EXPECT_NE(std::find(standing.begin(), standing.end(), first), standing.end()) << "the first block came back";
    for (Block* block : standing) {
        EXPECT_FLOAT_EQ(block->m_BlockLife, 6.0f);
        EXPECT_FLOAT_EQ(block->MaxLife, 6.0f);
    }
}

TEST_F(LevelScene, EveryLevelPaysItsRewardAndOneFragment)
{
    Load();
    float expected = 0.0f;
    // The counter is the level reached by each clearing, so the sum is 100 + 150 + 200 + 250 =
    // 700.
    for (int level = 2; level <= 5; ++level) {
        ClearLevel();
        expected += 50.0f * static_cast<float>(level);
        // Lets the fresh blocks start before the next level is cleared.
        runtime->Frame(c_Step);
    }
    EXPECT_EQ(levels->Level, 5);
    EXPECT_FLOAT_EQ(resources->MoneyValue, expected);
    EXPECT_FLOAT_EQ(resources->PrestigeFragments, 4.0f);
    EXPECT_EQ(Int("LVLSTOTAL"), 4);
    EXPECT_FLOAT_EQ(achievements->AchievementAttributes[1], 4.0f);
    // The piggy bank stops at its cap and says it is full.
    EXPECT_FLOAT_EQ(piggy->Balance, 4.0f);
    EXPECT_EQ(piggy->LastNotice(), "Full<sprite=0>");
}

TEST_F(LevelScene, TheBallsGoBackToTheSpawnPoint)
{
    Load();
    Ball* ball = roster->SpawnBall(0, true);
    // Away from the spawn point at (0, -4). The kind has speed 0, so only the reset can bring the
    // ball back.
    ball->transform().SetPosition({2, 3});
    runtime->Frame(c_Step);
    ClearLevel();
    EXPECT_FLOAT_EQ(ball->m_CollisionRadius, 0.0f); // passes through everything meanwhile
    // 0.8 seconds, enough for the way back to finish and for the collision radius to be restored.
    for (int i = 0; i < 40; ++i)
        runtime->Frame(c_Step);
    EXPECT_NEAR(ball->transform().position().x, spawn->position().x, 1e-4f);
    EXPECT_NEAR(ball->transform().position().y, spawn->position().y, 1e-4f);
    EXPECT_GT(ball->m_CollisionRadius, 0.0f);
}

TEST_F(LevelScene, TheSpawnWaveGrowsOnPhysicsStepsAndEndsAtItsFullRadius)
{
    // One block near the centre, one farther out, one past the last radius of the loop.
    layouts = {{{0, 1}}, {{0, 1}, {0, -3}, {3.9f, 0}}};
    Load();
    // Lets the wave of the first level run out, so that the one measured below starts from zero.
    for (int i = 0; i < 30; ++i)
        runtime->Frame(c_Step);
    tutorial->TutorialIsCompleted = false; // the next level draws from the first layout only
    levels->TutorialLevelLayouts.clear();
    levels->TutorialLevelLayouts.push_back(levels->LevelLayouts[1]);
    // Puts the layout of three blocks at index 0 and makes it the only one the tutorial list
    // allows, so the next draw is certain.
    std::swap(levels->LevelLayouts[0], levels->LevelLayouts[1]);
    // The block on the field belongs to the layout that just moved to index 1. Without this,
    // Active would be the wrong layout and ClearLevel would skip that block.
    levels->ActiveLayoutID = 1;
    ClearLevel();
    ASSERT_EQ(levels->ActiveLayoutID, 0);
    ASSERT_EQ(Active().LevelBlocks, 3);
    // Unlike at the start of the game, the wave of a completed level is active at once, with no
    // wait.
    EXPECT_TRUE(wave->IsActive);
    EXPECT_FLOAT_EQ(wave->m_CollRadius, 0.0f);
    runtime->Frame(0.005); // a frame without a physics step
    EXPECT_FLOAT_EQ(wave->m_CollRadius, 0.0f);
    // 0.005 + 0.015 fills one step of 0.02, so the radius is 4 x 0.02 / 0.2 = 0.4.
    runtime->Frame(0.015); // completes the first step
    EXPECT_NEAR(wave->m_CollRadius, 4.0f * 0.02f / 0.2f, 1e-3f);
    // Three steps in all, 0.06 seconds, give a radius of 1.2.
    for (int i = 0; i < 2; ++i)
        runtime->Frame(c_Step);
    EXPECT_NEAR(wave->m_CollRadius, 4.0f * 0.06f / 0.2f, 1e-3f);
    std::vector<Block*> standing = Standing();
    // Finds a block by its position, because the pool order does not tell which slot a block took.
    // The result is null when none is there.
    auto near = [&](float x, float y) {
        for (Block* b : standing)
            if (std::abs(b->transform().position().x - x) < 1e-3f && std::abs(b->transform().position().y - y) < 1e-3f)
                return b;
        // The cast gives both returns the type Block*, which a lambda without a declared return
        // type needs.
        return static_cast<Block*>(nullptr);
    };
    ASSERT_NE(near(0, 1), nullptr);
    ASSERT_NE(near(0, -3), nullptr);
    ASSERT_NE(near(3.9f, 0), nullptr);
    // The near edge of this block is at 0.9, inside the radius of 1.2; that of the next one is at
    // 2.9, still outside.
    EXPECT_FALSE(near(0, 1)->IsSpawnFXReady);
    EXPECT_TRUE(near(0, -3)->IsSpawnFXReady);
    // Eighteen steps in all, well past the ten that the wave lasts.
    for (int i = 0; i < 15; ++i)
        runtime->Frame(c_Step);
    EXPECT_FALSE(wave->IsActive);
    EXPECT_FLOAT_EQ(wave->m_CollRadius, 0.0f);
    EXPECT_FALSE(near(0, -3)->IsSpawnFXReady);
    // The near edge is at 3.8. The ninth step reaches only 3.6, so this block is revealed only
    // because the wave also tests its full radius of 4 when it ends.
    EXPECT_FALSE(near(3.9f, 0)->IsSpawnFXReady);
}

TEST_F(LevelScene, WhileTheTutorialRunsLevelsDrawOnlyFromTheFirstLayouts)
{
    layouts = {{{0, 1}}, {{1, 1}}, {{2, 1}}};
    tutorialLayouts = 9; // more than there are: never past the end
    Load();
    // Cleared after Load, because Build marks the tutorial as completed.
    tutorial->TutorialIsCompleted = false;
    // Many draws in a row, so that an index past the three layouts would have a chance to show up.
    for (int i = 0; i < 12; ++i) {
        ClearLevel();
        EXPECT_LT(levels->ActiveLayoutID, 3);
        runtime->Frame(c_Step);
    }
    // With a single entry left, index 0 is the only one allowed.
    levels->TutorialLevelLayouts.resize(1);
    for (int i = 0; i < 8; ++i) {
        // No frame runs between these levels, so each is cleared in the same frame in which it was
        // laid out.
        ClearLevel();
        EXPECT_EQ(levels->ActiveLayoutID, 0);
    }
}

TEST_F(LevelScene, TheSavedLevelIsLaidOutAtStart)
{
    beforeLoad = [this] {
        // The level and the total are saved apart and need not agree: 4 and 9 must both come back
        // as they are.
        runtime->prefs().SetInt("Level", 4);
        runtime->prefs().SetInt("LVLSTOTAL", 9);
    };
    Load();
    EXPECT_EQ(levels->Level, 4);
    EXPECT_EQ(levels->TotalLevelsCompleted, 9);
    EXPECT_EQ(blocks->CurrentLevel(), 4);
    EXPECT_EQ(ui->LevelValue->text(), "4");
    ASSERT_EQ(Standing().size(), 1u);
    // 5 + 3 x 1: the blocks laid out at start already use the saved level.
    EXPECT_FLOAT_EQ(Standing()[0]->m_BlockLife, 8.0f);
    ClearLevel();
    // Counts on from the saved 9, not from zero or from the level.
    EXPECT_EQ(Int("LVLSTOTAL"), 10);
}

TEST_F(LevelScene, TheLevelLabelShowsTheSavedLevelWhicheverManagerStartsFirst)
{
    // The level manager now starts before the label's owner is ready, and the label must still
    // show 4 and not a default.
    levelsBeforeInterface = true;
    beforeLoad = [this] { runtime->prefs().SetInt("Level", 4); };
    Load();
    EXPECT_EQ(ui->LevelValue->text(), "4");
    ClearLevel();
    EXPECT_EQ(ui->LevelValue->text(), "5");
}

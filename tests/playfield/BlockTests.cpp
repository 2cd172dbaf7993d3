// Blocks and their supply in a real scene: pools, kind-roll weights, frost and fire, the
// return to the pool with the life recomputed and the pay-out of a broken block.
#include "support/StandIns.h"
#include "content/BlockData.h"
#include "content/ColorData.h"
#include "economy/ResourceManager.h"
#include "foundation/ModifierManager.h"
#include "foundation/RollTable.h"
#include "foundation/RollTableData.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/LevelLayout.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Vantor::Gameplay::Balls;

namespace {
// Builds a small scene around a real BlockManager, RollTable, LevelLayout and ResourceManager and
// checks how calls on a block change its life, kind and coins. SetUp loads the scene, which fills
// the three pointers, and runs one frame before a test body starts. Tests use either the block
// standing in the layout, found by Placed, or one taken straight from the pool, which they
// initialize and activate themselves. The manager rewrites part of the shared rolls table on
// recalculation, so a test that forces a kind writes its weights just before the roll.
struct BlockScene : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(3)};
    BlockData shape;
    ColorData palette{"Test", {{1, 0.4f, 0.4f, 1}}};
    RollTableData rolls;
    BlockManager* manager = nullptr;
    LevelLayout* layout = nullptr;
    ResourceManager* resources = nullptr;


    void SetUp() override
    {
        // With these numbers a full life is 10 at level 1 and 10 + 5 * 2 = 20 at level 3, and a
        // basic block yields 2 coins times the level.
        shape.ID = 0;
        shape.LifeBase = 10;
        shape.LifeModifier = 5;
        shape.CoinValue = 2;
        // Zeros here mean that the 90 and 10 found later must have been written by a
        // recalculation.
        rolls.BlockRollTable = {0, 0, 0, 0, 0};
        // The builder runs inside LoadScene, so the three pointers stay null until then.
        SceneRegistry::Register("BlockTest", [this](Scene& s) {
            resources = &s.CreateObject("ResourceManager").AddComponent<ResourceManager>();
            TestSupport::WireEconomyStandIns(s, *resources);
            GameObject& m = s.CreateObject("BlockManager");
            auto& roller = m.AddComponent<RollTable>();
            manager = &m.AddComponent<BlockManager>();
            manager->BasicBlockBaseChance = 90;
            manager->SetCoinBlockChanceBase(10);
            manager->FrostMultiplier = 2;
            manager->MoneyBlockMultiplier = 3;
            manager->RollTable = &roller;
            manager->BlockRollTable = &rolls;
            manager->m_BlockData = {&shape};
            manager->ColorPalettes = {&palette};
            // A local pointer captured by value: the template's lambda may run after this builder
            // has returned, and the shape it points to belongs to the test object.
            const BlockData* data = &shape;
            manager->m_SquareBlock = Block::CreateTemplate(s, [data](Scene& sc, Transform* parent) -> GameObject& {
                GameObject& root = sc.CreateObject("Square", parent);
                root.AddComponent<Block>().m_BlockData = data;
                return root;
            });
            manager->m_SquaresPoolCount = 2;
            layout = &s.CreateObject("Layout").AddComponent<LevelLayout>();
            layout->m_BlockManager = manager;
            layout->m_ResourceManager = resources;
            // One slot gives one standing block, so LevelBlocks is 1 at the start and 0 once that
            // block breaks.
            layout->Slots = {{0, {0, 0}}};
        });
        runtime.LoadScene("BlockTest");
        runtime.Frame(1.0 / 60.0);
    }

    // Skips inactive children, which are blocks waiting in the pool. The loop does not stop at a
    // match, so with several active blocks the last would win; null means none is standing, hence
    // the ASSERT_NE in the callers.
    Block* Placed()
    {
        Block* found = nullptr;
        for (Transform* child : runtime.scene().Find("BlockManager")->transform().children())
            if (child->gameObject().activeSelf())
                found = child->gameObject().GetComponent<Block>();
        return found;
    }
};

TEST_F(BlockScene, EveryRecalculationRewritesTheFirstTwoWeights)
{
    EXPECT_FLOAT_EQ(rolls.BlockRollTable[0], 90.0f);
    EXPECT_FLOAT_EQ(rolls.BlockRollTable[1], 10.0f);
    StatEffect more{StatEffect::e_StatType::CoinBlockChance, StatEffect::e_Cal::Add, 15.0f};
    // Adding the effect is enough to trigger a recalculation: the base of 10 plus 15 gives 25, and
    // removing the same effect brings back 10.
    ModifierManager::AddEffect(more);
    EXPECT_FLOAT_EQ(rolls.BlockRollTable[1], 25.0f);
    ModifierManager::RemoveEffect(more);
    EXPECT_FLOAT_EQ(rolls.BlockRollTable[1], 10.0f);
}

TEST_F(BlockScene, ABrokenBlockPaysItsYieldAndReturnsToItsPoolWithItsLifeRecomputed)
{
    Block* block = Placed();
    ASSERT_NE(block, nullptr);
    EXPECT_FLOAT_EQ(block->m_BlockLife, 10.0f);
    EXPECT_EQ(layout->LevelBlocks, 1);
    // Raised before the break so that two rules show: the returning block gets the level 3 life of
    // 20, while the pay-out stays at 2 rather than 6 because SetLevel does not renew the yields.
    manager->SetLevel(3);
    block->BlockHit(10.0f); // exactly to zero
    EXPECT_FALSE(block->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(block->m_BlockLife, 20.0f);
    EXPECT_EQ(layout->LevelBlocks, 0);
    EXPECT_EQ(manager->SquareBlockPool->AvailableObjects().back(), block);
    EXPECT_FLOAT_EQ(std::get<float>(*runtime.prefs().Get("MB")), 2.0f); // level 1 yield, computed at start
    block->BlockHit(100.0f); // back in the pool: ignored
    EXPECT_FLOAT_EQ(block->m_BlockLife, 20.0f);
}

TEST_F(BlockScene, FrostDoublesHitsAndFireThawsBeforeItsTick)
{
    Block* block = Placed();
    ASSERT_NE(block, nullptr);
    block->Frozen();
    // Frost multiplies the hit by 2, so 10 - 2 * 2 leaves 6.
    block->BlockHit(2.0f);
    EXPECT_FLOAT_EQ(block->m_BlockLife, 6.0f);
    // Lighting the block costs 2 at once, a fifth of its full life of 10. Were the frost still on,
    // the tick would be doubled and leave 2 instead of 4.
    block->SetOnFire(20.0f);
    EXPECT_FALSE(block->IsFrozen());
    EXPECT_TRUE(block->IsBurning());
    EXPECT_FLOAT_EQ(block->m_BlockLife, 4.0f);
    block->SetOnFire(50.0f); // already burning: nothing changes
    EXPECT_FLOAT_EQ(block->m_BlockLife, 4.0f);
    block->Frozen();
    EXPECT_FALSE(block->IsBurning());
}
} // namespace

namespace {
// Falls back to 0 while nothing has been saved yet, so a difference of two readings is valid even
// before the first payment.
float Coins(Runtime& runtime)
{
    const auto saved = runtime.prefs().Get("MB");
    return saved ? std::get<float>(*saved) : 0.0f;
}
} // namespace

TEST_F(BlockScene, AboutOneBlockInTenIsAMoneyBlock)
{
    Block* block = Placed();
    ASSERT_NE(block, nullptr);
    int money = 0;
    // Initializing the same block again rolls its kind again. With weights 90 and 10, 2000 rolls
    // should give about 200 money blocks; the standard deviation is about 13, so the margin of 50
    // is wide.
    for (int i = 0; i < 2000; ++i) {
        block->InitializeBlock(resources, nullptr, layout, manager, nullptr);
        money += block->blockType == Block::BlockType::Money ? 1 : 0;
    }
    EXPECT_NEAR(money, 200, 50);
}

TEST_F(BlockScene, ABasicYieldGrowsLinearlyWithTheLevel)
{
    EXPECT_FLOAT_EQ(manager->BasicYield(0), 2.0f);
    manager->SetLevel(7);
    EXPECT_FLOAT_EQ(manager->BasicYield(0), 2.0f); // renewed only at a completed level
    manager->CalculateCoinYieldOfBlocks();
    EXPECT_FLOAT_EQ(manager->BasicYield(0), 14.0f);
    // No block data with ID 4 is registered, and the yield for an unknown ID is 0.
    EXPECT_FLOAT_EQ(manager->BasicYield(4), 0.0f);
}

// A single non-zero weight makes the roll certain. Money pays the basic yield of 2 times the
// multiplier 3, so 6; gold leaves the coins unchanged.
TEST_F(BlockScene, EachKindPaysItsOwnReward)
{
    struct Case {
        const char* name;
        std::vector<float> weights;
        Block::BlockType kind;
        float coins;
    };
    const Case cases[] = {
        {"basic", {1, 0, 0, 0, 0}, Block::BlockType::Basic, 2.0f},
        {"money", {0, 1, 0, 0, 0}, Block::BlockType::Money, 6.0f},
        {"gold", {0, 0, 1, 0, 0}, Block::BlockType::Gold, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block* block = manager->SquareBlockPool->GetAvailableObject();
        // Written anew for each case, since the recalculation during the previous pay-out may have
        // put 90 and 10 back into the first two weights.
        rolls.BlockRollTable = c.weights;
        block->InitializeBlock(resources, nullptr, layout, manager, nullptr);
        block->gameObject().SetActive(true);
        runtime.Frame(0.0); // its first activation rolls again, from the same weights
        ASSERT_EQ(block->blockType, c.kind);
        const float before = Coins(runtime);
        // A hit equal to the remaining life breaks the block, as reaching exactly zero is enough.
        block->BlockHit(block->m_BlockLife);
        EXPECT_FLOAT_EQ(Coins(runtime) - before, c.coins);
        EXPECT_FALSE(block->gameObject().activeSelf());
    }
}

TEST_F(BlockScene, APaidBlockWorksOutItsCoinGainOnce)
{
    // Working out a gain recalculates the coin yield, and every recalculation refreshes all
    // that listens (the roll weights, the ball screen): the payment and its floating amount
    // share one.
    struct Case {
        const char* name;
        std::vector<float> weights;
        Block::BlockType kind;
    };
    const Case cases[] = {
        {"basic", {1, 0, 0, 0, 0}, Block::BlockType::Basic},
        {"money", {0, 1, 0, 0, 0}, Block::BlockType::Money},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block* block = manager->SquareBlockPool->GetAvailableObject();
        rolls.BlockRollTable = c.weights;
        block->InitializeBlock(resources, nullptr, layout, manager, nullptr);
        block->gameObject().SetActive(true);
        runtime.Frame(0.0);
        ASSERT_EQ(block->blockType, c.kind);
        int recalculations = 0;
        // Added only after the block is set up, so recalculations before the hit are not counted.
        // It captures a local by reference and must be removed before that local goes out of
        // scope; no ASSERT stands between adding and removing, so an early return cannot skip
        // that.
        const Notification::Id listener = ModifierManager::OnCalculationEvent.Add([&] { ++recalculations; });
        block->BlockHit(block->m_BlockLife);
        ModifierManager::OnCalculationEvent.Remove(listener);
        EXPECT_FALSE(block->gameObject().activeSelf());
        EXPECT_EQ(recalculations, 1);
    }
}

TEST_F(BlockScene, AFireTicksEverySecondAndFrostPutsItOut)
{
    Block* block = Placed();
    ASSERT_NE(block, nullptr);
    block->SetOnFire(20.0f);
    EXPECT_FLOAT_EQ(block->m_BlockLife, 8.0f);
    // 50 frames of 0.02 s make one second, enough for exactly one more tick: 8 to 6.
    for (int i = 0; i < 50; ++i)
        runtime.Frame(0.02);
    EXPECT_FLOAT_EQ(block->m_BlockLife, 6.0f);
    block->Frozen();
    EXPECT_FALSE(block->IsBurning());
    // Lit again at once: one fire only, not the old one still waiting for its tick.
    block->StopFrozen();
    block->SetOnFire(20.0f);
    EXPECT_FLOAT_EQ(block->m_BlockLife, 4.0f);
    // One fire takes the life from 4 to 2; a leftover second fire would tick as well and take it
    // lower.
    for (int i = 0; i < 50; ++i)
        runtime.Frame(0.02);
    EXPECT_FLOAT_EQ(block->m_BlockLife, 2.0f);
}

TEST_F(BlockScene, AMoneyBlockShowsItsCoinForLongerThanItsLife)
{
    Block* block = Placed();
    ASSERT_NE(block, nullptr);
    // Only the money weight is set, so the next roll must give a money block.
    rolls.BlockRollTable = {0, 1, 0, 0, 0};
    block->InitializeBlock(resources, nullptr, layout, manager, nullptr);
    ASSERT_TRUE(block->IsShowingCoin());
    runtime.Frame(0.02); // both clocks start at 0: the first frame swaps to the life count
    EXPECT_FALSE(block->IsShowingCoin());
    // Steps the clock until the display changes and returns the time taken, accurate to one frame
    // of 0.02 s. The cap of 1000 frames ends the loop after 20 s if no swap comes, and the checks
    // then fail instead of hanging.
    auto secondsUntilSwap = [&] {
        const bool showing = block->IsShowingCoin();
        int frames = 0;
        while (block->IsShowingCoin() == showing && frames < 1000) {
            runtime.Frame(0.02);
            ++frames;
        }
        return 0.02f * static_cast<float>(frames);
    };
    // The life count is showing at this point, so the first measurement is its 2 s and the second
    // the coin's 7.5 s; the order of the two calls matters.
    EXPECT_NEAR(secondsUntilSwap(), 2.0f, 0.03f);
    EXPECT_TRUE(block->IsShowingCoin());
    EXPECT_NEAR(secondsUntilSwap(), 7.5f, 0.03f);
    EXPECT_FALSE(block->IsShowingCoin());
}

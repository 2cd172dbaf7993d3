// A ball breaking a pooled block in a real scene: the shape's yield is paid through the
// resource manager, floats over the block, and the block goes back to its pool.
#include "support/StandIns.h"
#include "content/BallData.h"
#include "content/BlockData.h"
#include "content/ColorData.h"
#include "economy/ResourceManager.h"
#include "foundation/RollTable.h"
#include "foundation/RollTableData.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/WallClock.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"
#include "playfield/Ball.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/LevelLayout.h"
#include "roster/BallManager.h"
#include "scene/BallTemplates.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Vantor::Gameplay::Balls;

namespace {
// Breaks one block with one ball and follows the result through the layout's counters, the stored
// coins and the block pool. The scene builder wires manager, layout, resources and roster to each
// other, and the frame after loading lets the layout take its block from the pool. The ball's
// damage of 2 equals the block's life, so a single hit is enough. The test then checks that the
// block in the pool is ready for reuse.
struct BlockBallScene : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(9)};
    BallData kind;
    BlockData shape;
    ColorData palette{"Test", {{1, 0.4f, 0.4f, 1}}};
    RollTableData rolls;
    BallManager* roster = nullptr;
    BlockManager* manager = nullptr;
    LevelLayout* layout = nullptr;


    void SetUp() override
    {
        kind = TestSupport::BasicBall();
        shape.ID = 0;
        shape.LifeBase = 2.0f; // one hit of the ball
        shape.LifeModifier = 1.0f;
        shape.CoinValue = 3.0f;
        // The expected payout of exactly 3 needs a basic block, so the roll weights start at zero
        // and the basic chance is set to 1 below.
        rolls.BlockRollTable = {0, 0, 0, 0, 0};
        SceneRegistry::Register("BlockBallTest", [this](Scene& s) {
            auto* ui = &TestSupport::BuildInterface(s);
            auto* resources = &s.CreateObject("ResourceManager").AddComponent<ResourceManager>();
            resources->m_UIManager = ui;
            TestSupport::WireEconomyStandIns(s, *resources);

            GameObject& wall = s.CreateObject("Wall");
            wall.SetLayer(7);
            wall.AddComponent<EdgeCollider2D>().SetPoints({{-4, -6}, {4, -6}, {4, 6}, {-4, 6}, {-4, -6}});

            GameObject& m = s.CreateObject("BlockManager");
            auto& roller = m.AddComponent<RollTable>();
            manager = &m.AddComponent<BlockManager>();
            manager->BasicBlockBaseChance = 1;
            manager->RollTable = &roller;
            manager->BlockRollTable = &rolls;
            manager->m_BlockData = {&shape};
            manager->ColorPalettes = {&palette};
            // The manager gets a recipe and not a finished block: the lambda builds the object
            // under the parent it is handed. Layer 3 marks it as a block, as the wall's layer 7
            // marks a wall.
            manager->m_SquareBlock = Block::CreateTemplate(s, [this](Scene& sc, Transform* parent) -> GameObject& {
                GameObject& root = sc.CreateObject("Square", parent);
                root.SetLayer(3);
                root.AddComponent<BoxCollider2D>().SetSize({2, 1});
                root.AddComponent<Block>().m_BlockData = &shape;
                return root;
            });
            layout = &s.CreateObject("Layout").AddComponent<LevelLayout>();
            layout->m_BlockManager = manager;
            layout->m_ResourceManager = resources;
            layout->m_UIManager = ui;
            // Each slot pairs a shape id with a position. Only id 0 exists here, so the level
            // counts one block and not two.
            layout->Slots = {{0, {0, 3}}, {7, {0, -3}}}; // the second is no shape: nothing placed

            roster = &TestSupport::BuildRoster(s, {&kind}, ui, {0, -4});
        });
        // The lambda runs in here; manager, layout and roster are null before it.
        runtime.LoadScene("BlockBallTest");
        runtime.Frame(1.0 / 60.0);
    }
};
} // namespace

TEST_F(BlockBallScene, ABallBreakingABlockPaysTheShapesYieldAndReturnsTheBlockToItsPool)
{
    ASSERT_EQ(layout->LevelBlocks, 1);
    ASSERT_NE(manager->SquareBlockPool, nullptr);
    // The pool exists, but its one block is out on the field, so nothing is available. This makes
    // the later size of 1 proof of a return.
    EXPECT_TRUE(manager->SquareBlockPool->AvailableObjects().empty());
    Ball* ball = roster->SpawnBall(0, true);
    // Directly below the block, whose bottom face is at y = 2.5.
    ball->transform().SetPosition({0, 1.0f});
    ball->transform().SetRotationZ(0.0f); // straight up into the block
    runtime.Frame(0.0);
    // LevelBlocks falls when the block breaks, which ends the loop well before the limit of 120
    // frames if the ball hits.
    for (int i = 0; i < 120 && layout->LevelBlocks > 0; ++i)
        runtime.Frame(1.0 / 60.0);
    EXPECT_EQ(layout->LevelBlocks, 0);
    EXPECT_EQ(layout->BlocksDestroyed, 1);
    // Checked first because the next line dereferences the optional. std::get also throws unless
    // the value was stored as a float.
    ASSERT_TRUE(runtime.prefs().Get("MB").has_value());
    EXPECT_FLOAT_EQ(std::get<float>(*runtime.prefs().Get("MB")), 3.0f);
    // Has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(manager->SquareBlockPool->AvailableObjects().size(), 1u);
    const Block* block = manager->SquareBlockPool->AvailableObjects().front();
    EXPECT_FALSE(block->gameObject().activeSelf());
    // The hit used up the whole life, so 2 here means it was filled again for the next use. The
    // destroyed flag must be cleared for the same reason.
    EXPECT_FLOAT_EQ(block->m_BlockLife, 2.0f);
    EXPECT_FALSE(block->IsDestroyed());
}

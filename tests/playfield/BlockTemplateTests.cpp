// The block templates in the scene "Game" built from the shipped content: every placed block
// shows its life and the icons of its kind and state, its collider has its picture's
// outline, and a broken block leaves its kind's effect.
#include "content/ContentLoader.h"
#include "foundation/IPoolableObject.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/ParticleBurst.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UISystem.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/LevelLayout.h"
#include "playfield/SelfDestructTimer.h"
#include "scene/GameScene.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Engine;
using Vantor::Gameplay::Balls::Block;
using Vantor::Gameplay::Balls::BlockManager;

namespace {
constexpr double c_Frame = 1.0 / 60.0;

const GameContent& Shipped()
{
    static const ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    EXPECT_TRUE(loaded.Ok()) << testing::PrintToString(loaded.Errors);
    return loaded.Content;
}

struct BlockTemplates : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(21)};
    GameContent content = Shipped();

    // The game with the shipped content but these kind weights (basic, money, gold,
    // burning, frozen), run for a second and a half: the wave has passed and every life
    // text has grown.
    void Play(std::vector<float> weights)
    {
        content.BlockSupply.BasicBlockBaseChance = weights[0];
        content.BlockSupply.CoinBlockChance = weights[1];
        content.BlockSupply.GoldWeight = weights[2];
        content.BlockSupply.BurningWeight = weights[3];
        content.BlockSupply.FrozenWeight = weights[4];
        GameScene::Register(content);
        TestSupport::SeedFinishedTutorial(runtime);
        ASSERT_TRUE(runtime.LoadScene(GameScene::Name));
        Frames(90);
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            runtime.Frame(c_Frame);
    }

    BlockManager& Manager() { return *runtime.scene().Find("PlayField/BlockManager")->GetComponent<BlockManager>(); }
    UIManager& Interface() { return *runtime.scene().Find("UIManager")->GetComponent<UIManager>(); }

    std::vector<Block*> Standing()
    {
        std::vector<Block*> standing;
        for (Transform* child : Manager().transform().children())
            if (auto* block = child->gameObject().GetComponent<Block>(); block != nullptr && child->gameObject().activeSelf())
                standing.push_back(block);
        return standing;
    }

    // What a block should show: its life, or a blank for a gold block.
    std::string LifeText(const Block& block)
    {
        if (block.blockType == Block::BlockType::Gold)
            return " ";
        return Interface().FormatNumber(std::ceil(block.m_BlockLife), false, 2);
    }
};

bool Shown(const GameObject* part) { return part != nullptr && part->activeInHierarchy(); }
} // namespace

TEST_F(BlockTemplates, EveryBlockShowsItsLifeAndTheIconsOfItsKindAndState)
{
    Play({1, 1, 1, 1, 1});
    const std::vector<Block*> blocks = Standing();
    ASSERT_GE(blocks.size(), 20u);
    int kinds[3] = {0, 0, 0};
    int burning = 0, frozen = 0;
    for (int second = 0; second < 3; ++second) {
        for (Block* block : Standing()) {
            SCOPED_TRACE(block->gameObject().name());
            ASSERT_NE(block->m_LifeValueText, nullptr);
            EXPECT_EQ(block->m_LifeValueText->text(), LifeText(*block));
            EXPECT_FLOAT_EQ(block->m_LifeValueText->fontSize(), 7.0f);
            EXPECT_EQ(Shown(block->m_MoneyIcon), block->blockType == Block::BlockType::Money);
            EXPECT_EQ(Shown(block->m_GoldIcon), block->blockType == Block::BlockType::Gold);
            EXPECT_EQ(Shown(block->m_FireIcon), block->IsBurning());
            EXPECT_EQ(Shown(block->m_FrozenOverlay), block->IsFrozen());
            // The text stands on the block: inside its collider.
            const Vector3 at = block->m_LifeValueText->transform().position();
            bool onIt = false;
            for (Collider2D* hit : Physics2D::OverlapCircleAll({at.x, at.y}, 0.01f, 1u << 3))
                onIt = onIt || &hit->gameObject() == &block->gameObject();
            EXPECT_TRUE(onIt);
            ++kinds[static_cast<int>(block->blockType)];
            burning += block->IsBurning() ? 1 : 0;
            frozen += block->IsFrozen() ? 1 : 0;
        }
        Frames(60); // fires burn on, money blocks swap their coin and life
    }
    for (int kind : kinds)
        EXPECT_GT(kind, 0);
    EXPECT_GT(burning, 0);
    EXPECT_GT(frozen, 0);
}

TEST_F(BlockTemplates, AKindChangedInPlaceShowsOnlyItsOwnIcon)
{
    Play({0, 0, 1, 0, 0});
    Block* block = Standing().front();
    ASSERT_EQ(block->blockType, Block::BlockType::Gold);
    ASSERT_TRUE(Shown(block->m_GoldIcon));
    struct Case {
        Block::BlockType kind;
        bool money, gold;
    };
    for (const Case c : {Case{Block::BlockType::Money, true, false}, Case{Block::BlockType::Basic, false, false},
                         Case{Block::BlockType::Gold, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        block->blockType = c.kind;
        block->UpdateLifeCountText();
        EXPECT_EQ(Shown(block->m_MoneyIcon), c.money);
        EXPECT_EQ(Shown(block->m_GoldIcon), c.gold);
        EXPECT_EQ(block->m_LifeValueText->text(), LifeText(*block));
    }
}

TEST_F(BlockTemplates, EachColliderHasItsPicturesOutline)
{
    Play({1, 0, 0, 0, 0});
    struct Case {
        const char* shape;
        Vector2 point; // in halves of the block's size from its centre
        bool inside;
    };
    const Case cases[] = {
        {"Square", {0.9f, 0.9f}, true},      {"Rectangle", {0.9f, -0.9f}, true},
        {"Triangle", {0.0f, 0.9f}, true},    {"Triangle", {-0.85f, -0.9f}, true},
        {"Triangle", {-0.8f, 0.8f}, false},  {"Triangle", {0.8f, 0.8f}, false},
        {"Hexagon", {0.95f, 0.0f}, true},    {"Hexagon", {-0.9f, 0.9f}, false},
        {"Hexagon", {0.9f, -0.9f}, false},   {"Hexagon", {0.0f, -0.95f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + (c.inside ? " in" : " out"));
        Block* block = nullptr;
        for (Block* b : Standing())
            if (b->gameObject().name() == std::string(c.shape) + "Block")
                block = b;
        ASSERT_NE(block, nullptr);
        const Vector3 centre = block->transform().position();
        const Vector2 half = block->m_BlockData->Size * 0.5f;
        const Vector2 at{centre.x + c.point.x * half.x, centre.y + c.point.y * half.y};
        bool hit = false;
        for (Collider2D* collider : Physics2D::OverlapCircleAll(at, 0.005f, 1u << 3))
            hit = hit || &collider->gameObject() == &block->gameObject();
        EXPECT_EQ(hit, c.inside);
    }
}

TEST_F(BlockTemplates, ABrokenBlockLeavesTheEffectOfItsKind)
{
    struct Case {
        const char* kind;
        std::vector<float> weights;
        const char* leftBehind; // a root object named so, or null for the pooled explosion
    };
    const Case cases[] = {
        {"basic", {1, 0, 0, 0, 0}, nullptr},
        {"money", {0, 1, 0, 0, 0}, "CoinsBurst"},
        {"gold", {0, 0, 1, 0, 0}, "StarsBurst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Play(c.weights);
        Block* block = Standing().front();
        const Vector3 at = block->transform().position();
        const Color colour = block->m_SpriteRenderer->color();
        block->BlockHit(block->m_BlockLife);
        if (c.leftBehind == nullptr) {
            IPoolableObject* explosion = nullptr;
            for (Transform* child : Manager().transform().children())
                if (auto* e = child->gameObject().GetComponent<IPoolableObject>(); e != nullptr && child->gameObject().activeSelf())
                    explosion = e;
            ASSERT_NE(explosion, nullptr);
            EXPECT_EQ(explosion->transform().position(), at);
            ASSERT_NE(explosion->particleSystem(), nullptr);
            EXPECT_EQ(explosion->particleSystem()->startColor(), colour);
            EXPECT_TRUE(explosion->particleSystem()->isPlaying());
            Frames(70);
            EXPECT_FALSE(explosion->gameObject().activeSelf()); // back in its pool
        } else {
            GameObject* burst = runtime.scene().Find(c.leftBehind);
            ASSERT_NE(burst, nullptr);
            EXPECT_EQ(burst->transform().position(), at);
            ASSERT_NE(burst->GetComponent<ParticleBurst>(), nullptr);
            EXPECT_TRUE(burst->GetComponent<ParticleBurst>()->isPlaying());
            Frames(70);
            EXPECT_EQ(runtime.scene().Find(c.leftBehind), nullptr); // gone by itself
        }
    }
}

TEST_F(BlockTemplates, ABurstLeftOnItsOwnGoesItsCountdownAfterTheBlockIsGone)
{
    Play({0, 0, 1, 0, 0});
    Block* block = Standing().front();
    block->BlockHit(block->m_BlockLife);
    GameObject* burst = runtime.scene().Find("StarsBurst");
    ASSERT_NE(burst, nullptr);
    const auto* timer = burst->GetComponent<SelfDestructTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->NullParentActivator);
    const double countdown = timer->countdown;
    ASSERT_GT(countdown, 0.0);
    // Left without a parent, it starts counting at its first frame and goes once the
    // countdown of scaled time has passed, not before.
    int frames = 0;
    while (runtime.scene().Find("StarsBurst") != nullptr && frames < 1000) {
        runtime.Frame(c_Frame);
        ++frames;
    }
    const double lived = frames * c_Frame;
    EXPECT_GE(lived + 1e-9, countdown);
    EXPECT_LE(lived, countdown + 2.0 * c_Frame);
}

TEST_F(BlockTemplates, AFieldOfHundredsOfBlocksDrawsInAsManyBatchesAsAFewDozen)
{
    const BlockSupplyData& shipped = content.BlockSupply;
    Play({shipped.BasicBlockBaseChance, shipped.CoinBlockChance, shipped.GoldWeight, shipped.BurningWeight,
          shipped.FrozenWeight});
    auto batches = [this] {
        DrawList list;
        UISystem::Of(runtime.scene()).BuildDrawList(list, {1080.0f, 1920.0f});
        return list.commands().size();
    };
    const std::size_t opener = batches();
    // Every layout at once, shown: the pools grow and mix the shapes.
    for (Transform* child : runtime.scene().Find("PlayField/Layouts")->transform().children())
        if (auto* layout = child->gameObject().GetComponent<Vantor::Gameplay::Balls::LevelLayout>())
            layout->PrepareLayout();
    for (Block* block : Standing())
        block->SpawnFX();
    Frames(70);
    ASSERT_GE(Standing().size(), 400u);
    // One batch per shape's pictures and ice, per icon kind and for the texts, whatever the
    // number of blocks: a few more kinds on the field, not a batch per block.
    EXPECT_LE(batches(), opener + 6);
}

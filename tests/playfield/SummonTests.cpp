// The balls that the skills summon, in a real scene (interface, coins, block manager, a
// walled field) on a fake clock, cloned from the templates the game builds for them and
// stepped frame by frame: the meteor wiping out a cluster, the black hole's drain and its
// shrinking away, the block-money ball's conversions and coins, and what costs each a life.
#include "support/StandIns.h"
#include "content/BlockData.h"
#include "content/CardsData.h"
#include "economy/ResourceManager.h"
#include "interface/IAudioManager.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/audio/SoundSynth.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "playfield/Ball.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/LevelLayout.h"
#include "playfield/balls/BlackHoleBall.h"
#include "playfield/balls/BlockMoneyBall.h"
#include "playfield/balls/MeteorBall.h"
#include "scene/SummonTemplates.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Vantor::Gameplay::Balls;
using Kind = SummonData::Kind;

namespace {
constexpr double c_Frame = 1.0 / 60.0;
constexpr float c_Yield = 5.0f;      // coins of a basic block here
constexpr float c_Multiplier = 4.0f; // a money block pays this many basic yields

// The clips the summoned balls ask for, by name, in order.
struct HeardSounds : IAudioManager {
    std::vector<std::string> played;
    HeardSounds()
    {
        AudioLibrary.MeteorImpact = SoundSynth::Make("meteor_impact");
        AudioLibrary.MeteorExplosion = SoundSynth::Make("meteor_explosion");
        AudioLibrary.BlackHoleHum = SoundSynth::Make("black_hole_hum");
        AudioLibrary.CoinSplash = SoundSynth::Make("coin_splash");
        AudioLibrary.CoinBurst = SoundSynth::Make("coin_burst");
    }
    void PlaySound(const AudioClipPtr& sound, float /*volume*/) override { played.push_back(sound->name); }
    long Count(const std::string& name) const { return std::count(played.begin(), played.end(), name); }
};

SummonData Record(Kind kind, float lives, float speed)
{
    SummonData data;
    data.kind = kind;
    data.Lives = lives;
    data.AreaRadius = 1.0f;
    data.Ball = TestSupport::BasicBall();
    data.Ball.Speed = speed;
    data.Ball.Damage = 1.0f;
    return data;
}

struct SummonScene : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(11)};
    HeardSounds sounds;
    BlockData shape; // every block here is of this shape, paying c_Yield
    UIManager* ui = nullptr;
    ResourceManager* resources = nullptr;
    BlockManager* blocks = nullptr;
    LevelLayout* layout = nullptr;
    Transform* spawn = nullptr;

    void SetUp() override
    {
        shape.LifeBase = 10.0f;
        SceneRegistry::Register("SummonTest", [this](Scene& s) {
            ui = &TestSupport::BuildInterface(s);
            resources = &s.CreateObject("ResourceManager").AddComponent<ResourceManager>();
            resources->m_UIManager = ui;
            TestSupport::WireEconomyStandIns(s, *resources);

            GameObject& wall = s.CreateObject("Wall");
            wall.SetLayer(7);
            wall.AddComponent<EdgeCollider2D>().SetPoints({{-4, -6}, {4, -6}, {4, 6}, {-4, 6}, {-4, -6}});
            blocks = &s.CreateObject("BlockManager").AddComponent<BlockManager>();
            blocks->MoneyBlockMultiplier = c_Multiplier;
            blocks->BasicBlockCoinYieldCalculated = {c_Yield};
            TestSupport::WireBlockSupplyStandIns(s, *blocks);
            layout = &TestSupport::StandIn<LevelLayout>(s, "Layout");
            layout->m_ResourceManager = resources;
            layout->m_BlockManager = blocks;
            TestSupport::WireLayoutStandIns(s, *layout);
            spawn = &s.CreateObject("Spawn").transform();
        });
        runtime.LoadScene("SummonTest");
        runtime.Frame(c_Frame);
    }

    Block* PlaceBlock(Vector2 at, float life, Block::BlockType type = Block::BlockType::Basic)
    {
        Scene& s = runtime.scene();
        s.BeginConstruction();
        GameObject& object = s.CreateObject("Block");
        object.SetLayer(3);
        object.transform().SetPosition(at);
        object.AddComponent<BoxCollider2D>().SetSize({0.6f, 0.6f});
        Block& block = object.AddComponent<Block>();
        block.m_BlockLife = block.MaxLife = life;
        block.InitializeBlock(resources, nullptr, layout, blocks, ui);
        block.m_BlockData = &shape;
        s.EndConstruction();
        runtime.Frame(0.0); // its start, which sets its life and kind by its shape
        block.m_BlockLife = block.MaxLife = life;
        block.blockType = type;
        block.UpdateLifeCountText();
        return &block;
    }

    // Summons as the skills do: cloned at a point with a rotation, handed the managers and
    // no roster stats, then its stats from its own record.
    template <typename T>
    T* Summon(const SummonData& data, Vector2 at, float rotation)
    {
        GameObject& object = runtime.scene().Instantiate(SummonTemplates::For(data, &sounds), {at.x, at.y, 0.0f}, rotation);
        Ball* ball = object.GetComponent<Ball>();
        EXPECT_NE(ball, nullptr) << "the template carries no ball";
        if (ball == nullptr)
            return nullptr;
        ball->InitializeBall({}, spawn, resources, ui);
        ball->UpdateStats();
        runtime.Frame(0.0); // its start
        return dynamic_cast<T*>(ball);
    }

    int framesRun = 0; // by RunUntil

    bool RunUntil(const std::function<bool()>& done, int frames = 900)
    {
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            runtime.Frame(c_Frame);
            ++framesRun;
        }
        return done();
    }

    GameObject* Root(const std::string& name)
    {
        for (GameObject* root : runtime.scene().RootObjects())
            if (root->name() == name && !root->IsDestroyed())
                return root;
        return nullptr;
    }

    static bool Standing(const Block* block) { return block->gameObject().activeSelf(); }

    // Whether the object is gone (or going at the end of the frame), without touching it
    // once it is freed.
    static std::function<bool()> Gone(GameObject& object)
    {
        return [life = object.LifeToken(), &object] { return life.expired() || object.IsDestroyed(); };
    }
};

// Blocks around a point straight below (0, 3): the ball comes up into the first one's bottom
// face (y = 2.7) with its centre near (0, 2.37), and reaches those whose boxes come within 1.
struct AroundCase {
    const char* what;
    Vector2 at;
    bool reached;
};
const AroundCase c_Cluster[] = {
    {"the block that was touched", {0.0f, 3.0f}, true},
    {"its right neighbour, 0.6 away", {0.8f, 3.0f}, true},
    {"its left neighbour, 0.6 away", {-0.8f, 3.0f}, true},
    {"a block low on the left, 0.7 away", {-1.0f, 2.0f}, true},
    {"the block behind, 1.2 away", {0.0f, 3.9f}, false},
    {"a block far on the right, 1.4 away", {1.7f, 2.4f}, false},
};
} // namespace

TEST_F(SummonScene, AMeteorDestroysEveryBlockAroundItInTheFrameItTouchesOneEachPayingOnceAndFliesOn)
{
    std::vector<Block*> placed;
    for (const AroundCase& c : c_Cluster)
        placed.push_back(PlaceBlock(c.at, 1000.0f)); // far more life than any hit
    placed[2]->blockType = Block::BlockType::Money; // pays its multiple
    const SummonData data = Record(Kind::MeteorBall, 3.0f, 6.0f);
    auto* meteor = Summon<MeteorBall>(data, {0.0f, 0.0f}, 0.0f); // straight up
    ASSERT_NE(meteor, nullptr);
    EXPECT_FLOAT_EQ(meteor->m_MovementSpeed, 6.0f) << "its own record's speed";

    ASSERT_TRUE(RunUntil([&] { return !Standing(placed.front()); }));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(c_Cluster[i].what);
        EXPECT_EQ(Standing(placed[i]), !c_Cluster[i].reached);
        EXPECT_EQ(placed[i]->Hits, 0) << "destroyed outright, not hit";
    }
    const float paid = 3.0f * c_Yield + c_Multiplier * c_Yield;
    EXPECT_FLOAT_EQ(resources->MoneyValue, paid);
    EXPECT_EQ(sounds.Count("meteor_impact"), 1);
    // Not turned by the blocks; the ones it destroyed pay nothing again.
    EXPECT_NEAR(meteor->heading().y, 1.0f, 1e-6f);
    const float below = meteor->transform().position().y;
    runtime.Frame(c_Frame);
    EXPECT_GT(meteor->transform().position().y, below);
    EXPECT_FLOAT_EQ(resources->MoneyValue, paid);
}

TEST_F(SummonScene, EachSummonLosesItsLivesToWhatItsKindCountsAndEndsItselfWhenTheyAreUsedUp)
{
    // Three lives each, flying across the field between the side walls 8 apart.
    struct Case {
        Kind kind;
        const char* name;
        int wallsToEnd; // wall contacts until it is gone; 0: walls cost it nothing
    };
    const Case cases[] = {
        {Kind::MeteorBall, "MeteorBall", 3},
        {Kind::BlackHole, "BlackHoleBall", 3},
        {Kind::BlockMoneyBall, "BlockMoneyBall", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sounds.played.clear();
        const SummonData data = Record(c.kind, 3.0f, 12.0f);
        Ball* ball = Summon<Ball>(data, {0.0f, 0.0f}, -90.0f); // heading right
        ASSERT_NE(ball, nullptr);
        GameObject& object = ball->gameObject();
        const auto gone = Gone(object);
        int walls = 0;
        float heading = 1.0f;
        float lastX = 0.0f;
        auto countWalls = [&] {
            if (gone())
                return;
            lastX = ball->transform().position().x;
            if (ball->heading().x * heading < 0.0f) {
                ++walls;
                heading = ball->heading().x;
            }
        };
        // 4 s: six wall contacts at 12 units a second.
        for (int frame = 0; frame < 240 && !gone(); ++frame) {
            runtime.Frame(c_Frame);
            countWalls();
            if (c.kind == Kind::BlackHole && !gone() && static_cast<BlackHoleBall*>(ball)->IsVanishing())
                break;
        }
        if (c.wallsToEnd == 0) {
            EXPECT_FALSE(gone());
            EXPECT_GE(walls, 5);
            EXPECT_FLOAT_EQ(static_cast<BlockMoneyBall*>(ball)->Lives, 3.0f);
            object.Destroy();
            runtime.Frame(0.0);
            continue;
        }
        if (c.kind == Kind::MeteorBall) {
            // Two bounces, and gone at the third wall.
            EXPECT_EQ(walls, c.wallsToEnd - 1);
            EXPECT_TRUE(gone());
            EXPECT_GT(std::abs(lastX), 3.0f);
            runtime.Frame(0.0);
            EXPECT_NE(Root("FireExplosion"), nullptr);
            // The smoke trail stays behind on its own, and goes once it has faded.
            GameObject* smoke = Root("HeavySmoke");
            ASSERT_NE(smoke, nullptr);
            EXPECT_EQ(sounds.Count("meteor_explosion"), 1);
            for (int i = 0; i < 90; ++i)
                runtime.Frame(c_Frame);
            EXPECT_EQ(Root("HeavySmoke"), nullptr);
            EXPECT_EQ(Root("FireExplosion"), nullptr);
        } else {
            EXPECT_EQ(walls, c.wallsToEnd);
            // It shrinks away over 1.5 s, still flying, and is then gone.
            EXPECT_FALSE(gone());
            const float x = ball->transform().position().x;
            for (int i = 0; i < 45; ++i)
                runtime.Frame(c_Frame);
            ASSERT_FALSE(gone());
            EXPECT_NE(ball->transform().position().x, x);
            EXPECT_LT(ball->transform().localScale().x, 1.0f);
            ASSERT_TRUE(RunUntil(gone, 50));
        }
    }
}

TEST_F(SummonScene, ABlackHoleDrainsAFifthOfTheFullLifeOfTheBlocksAroundItEveryFifthOfASecond)
{
    struct Case {
        const char* what;
        Vector2 at;
        float life;
        bool reached;
    };
    const Case cases[] = {
        {"an unhurt block beside it", {0.8f, 0.0f}, 10.0f, true},
        {"a tougher block below it", {0.0f, -0.9f}, 35.0f, true},
        {"a block out of its reach", {0.0f, 1.6f}, 10.0f, false},
    };
    std::vector<Block*> placed;
    for (const Case& c : cases)
        placed.push_back(PlaceBlock(c.at, c.life));
    auto* hole = Summon<BlackHoleBall>(Record(Kind::BlackHole, 3.0f, 0.0f), {0.0f, 0.0f}, 0.0f); // standing still
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(sounds.Count("black_hole_hum"), 1);

    // A pulse as it appears, then every 0.2 s: the fifth, 0.8 s later, breaks them.
    const int appeared = framesRun;
    for (int pulse = 1; pulse <= 4; ++pulse) {
        SCOPED_TRACE(pulse);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            SCOPED_TRACE(cases[i].what);
            EXPECT_EQ(placed[i]->Hits, cases[i].reached ? pulse : 0);
            EXPECT_FLOAT_EQ(placed[i]->DamageTaken, cases[i].reached ? 0.2f * cases[i].life * static_cast<float>(pulse) : 0.0f);
        }
        ASSERT_TRUE(RunUntil([&] { return placed.front()->Hits > pulse; }, 20));
    }
    ASSERT_TRUE(RunUntil([&] { return !Standing(placed[0]) && !Standing(placed[1]); }, 20));
    EXPECT_NEAR(static_cast<double>(framesRun - appeared) * c_Frame, 0.8, c_Frame + 1e-6);
    EXPECT_TRUE(Standing(placed[2]));
    EXPECT_FLOAT_EQ(resources->MoneyValue, 2.0f * c_Yield);
    // It has grown to its full size by 2 s.
    for (int i = 0; i < 80; ++i)
        runtime.Frame(c_Frame);
    EXPECT_FLOAT_EQ(hole->transform().localScale().x, 1.0f);
}

TEST_F(SummonScene, ABlackHoleKeepsPulsingWhileItShrinksAwayAndPassesThroughBlocks)
{
    // Across the field: it crosses a block without turning, and after its third wall it
    // still drains a block put in its reach.
    Block* crossed = PlaceBlock({2.0f, 0.0f}, 1.0e6f);
    auto* hole = Summon<BlackHoleBall>(Record(Kind::BlackHole, 3.0f, 6.0f), {0.0f, 0.0f}, -90.0f);
    ASSERT_NE(hole, nullptr);
    ASSERT_TRUE(RunUntil([&] { return hole->transform().position().x > 2.5f; }));
    EXPECT_GT(hole->heading().x, 0.0f) << "not turned by the block";
    EXPECT_GT(crossed->Hits, 0);
    ASSERT_TRUE(RunUntil([&] { return hole->IsVanishing(); }));
    crossed->gameObject().Destroy();
    runtime.Frame(c_Frame);
    Block* late = PlaceBlock(Vector2(hole->transform().position()), 10.0f);
    ASSERT_TRUE(RunUntil([&] { return late->Hits == 1; }, 13));
    EXPECT_FLOAT_EQ(late->DamageTaken, 2.0f);
}

TEST_F(SummonScene, ABlockMoneyBallConvertsTheBlocksAroundAtTwoBlockContactsThenBurstsIntoCoins)
{
    std::vector<Block*> placed;
    for (const AroundCase& c : c_Cluster)
        placed.push_back(PlaceBlock(c.at, 1000.0f));
    Block* target = placed.front();
    auto* ball = Summon<BlockMoneyBall>(Record(Kind::BlockMoneyBall, 2.0f, 8.0f), {0.0f, 0.0f}, 0.0f);
    ASSERT_NE(ball, nullptr);
    const auto gone = Gone(ball->gameObject());

    // The first contact: up into the cluster, reflected back down.
    ASSERT_TRUE(RunUntil([&] { return target->blockType == Block::BlockType::Money; }));
    EXPECT_LT(ball->heading().y, 0.0f);
    EXPECT_FLOAT_EQ(ball->Lives, 1.0f);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(c_Cluster[i].what);
        EXPECT_EQ(placed[i]->blockType, c_Cluster[i].reached ? Block::BlockType::Money : Block::BlockType::Basic);
        EXPECT_EQ(placed[i]->Hits, 0) << "converted, not hit";
    }
    bool splashed = false;
    for (Transform* child : ball->transform().children())
        splashed = splashed || child->gameObject().name() == "Splash";
    EXPECT_TRUE(splashed);

    // Off the floor (no life lost there) and into the cluster again: the second contact.
    ASSERT_TRUE(RunUntil(gone));
    runtime.Frame(0.0);
    EXPECT_NE(Root("ExplosionCoins"), nullptr);
    EXPECT_EQ(sounds.Count("coin_splash"), 2);
    EXPECT_EQ(sounds.Count("coin_burst"), 1);

    // A converted block pays the money multiple of a basic one.
    placed[1]->BlockHit(1000.0f);
    EXPECT_FLOAT_EQ(resources->MoneyValue, c_Multiplier * c_Yield);
    placed[5]->BlockHit(1000.0f);
    EXPECT_FLOAT_EQ(resources->MoneyValue, c_Multiplier * c_Yield + c_Yield);
}

// The special kinds of ball in a real scene (interface, coins, block manager, roster with one
// template of every kind) on a fake clock with a seeded generator, stepped frame by frame:
// fire, frost, coins taken, splash, static charge, void and shotgun pellets.
#include "support/StandIns.h"
#include "content/BallData.h"
#include "economy/ResourceManager.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/ui/SpriteRenderer.h"
#include "playfield/Ball.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/balls/ShotgunPellet.h"
#include "playfield/balls/StaticBall.h"
#include "roster/BallManager.h"
#include "scene/BallTemplates.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

using namespace Engine;
using namespace Vantor::Gameplay::Balls;
using Kind = BallData::BallKind;

namespace {
constexpr double c_Frame = 1.0 / 60.0;
constexpr float c_Damage = 2.0f; // every kind's damage here (the base test ball's)

struct SpecialBallScene : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(7)};
    std::vector<BallData> kinds; // one of every kind, id = its place in BallKind
    UIManager* ui = nullptr;
    ResourceManager* resources = nullptr;
    BlockManager* blocks = nullptr;
    BallManager* roster = nullptr;
    std::vector<std::string> log;

    void SetUp() override
    {
        for (std::size_t k = 0; k < BallData::KindNames().size(); ++k) {
            BallData kind = TestSupport::BasicBall();
            kind.BallID = static_cast<int>(k);
            kind.ballKind = static_cast<Kind>(k);
            kind.BallName = std::string(BallData::KindNames()[k]) + " Ball";
            kind.BallColor = {0.2f, 0.9f, 0.5f, 1.0f};
            kinds.push_back(kind);
        }
        Of(Kind::Splash).SplashRadius = 1.0f;
        Of(Kind::Void).DamageInterval = 0.25f;
        Of(Kind::Shotgun).NumberOfPellets = 3;
        Of(Kind::Shotgun).PelletLives = 1.0f;
        Of(Kind::Shotgun).PelletRadius = 0.15f;

        SceneRegistry::Register("SpecialBallTest", [this](Scene& s) {
            ui = &TestSupport::BuildInterface(s);
            resources = &s.CreateObject("ResourceManager").AddComponent<ResourceManager>();
            resources->m_UIManager = ui;
            TestSupport::WireEconomyStandIns(s, *resources);

            GameObject& wall = s.CreateObject("Wall");
            wall.SetLayer(7);
            wall.AddComponent<EdgeCollider2D>().SetPoints({{-4, -6}, {4, -6}, {4, 6}, {-4, 6}, {-4, -6}});
            blocks = &s.CreateObject("BlockManager").AddComponent<BlockManager>();
            blocks->FrostMultiplier = 1.5f;

            std::vector<const BallData*> records;
            for (const BallData& kind : kinds)
                records.push_back(&kind);
            roster = &TestSupport::BuildRoster(s, records, ui, {0, -4});
            roster->m_ResourceManager = resources;
        });
        runtime.LoadScene("SpecialBallTest");
        runtime.Frame(c_Frame);
        // Every kind flies with its roster speed and damage.
        for (std::size_t k = 0; k < kinds.size(); ++k)
            roster->IsUnlocked[k] = true;
        roster->CalculateBallStats();
        runtime.log().AddSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }

    BallData& Of(Kind kind) { return kinds[static_cast<std::size_t>(kind)]; }

    Block* PlaceBlock(Vector2 at, Vector2 size, float life)
    {
        Scene& s = runtime.scene();
        s.BeginConstruction();
        GameObject& object = s.CreateObject("Block");
        object.SetLayer(3);
        object.transform().SetPosition(at);
        object.AddComponent<BoxCollider2D>().SetSize(size);
        Block& block = object.AddComponent<Block>();
        block.m_BlockLife = block.MaxLife = life;
        block.m_BlockManager = blocks;
        s.EndConstruction();
        runtime.Frame(0.0); // its start
        return &block;
    }

    Ball* Launch(Kind kind, Vector2 at, float rotation)
    {
        Ball* ball = roster->SpawnBall(static_cast<int>(kind), true);
        ball->transform().SetPosition(at);
        ball->transform().SetRotationZ(rotation);
        runtime.Frame(0.0); // its start: stats and graphic
        return ball;
    }

    // Frames until `done` holds; false if it never did within `frames`.
    bool RunUntil(const std::function<bool()>& done, int frames = 900)
    {
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            runtime.Frame(c_Frame);
        }
        return done();
    }

    // Takes a ball out of play, as the roster's removal does, without touching the levels.
    void Remove(Ball* ball)
    {
        auto& list = roster->ListOfBalls[static_cast<std::size_t>(ball->BallData->BallID)];
        list.erase(std::remove(list.begin(), list.end(), ball), list.end());
        ball->DestroyBall();
    }

    std::vector<ShotgunPellet*> Pellets()
    {
        std::vector<ShotgunPellet*> found;
        for (GameObject* root : runtime.scene().RootObjects())
            if (auto* pellet = root->GetComponent<ShotgunPellet>(); pellet != nullptr && !root->IsDestroyed())
                found.push_back(pellet);
        return found;
    }

    std::vector<std::string> LogLinesAbout(const std::string& word) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : log)
            if (line.find(word) != std::string::npos)
                lines.push_back(line);
        return lines;
    }
};
} // namespace

TEST_F(SpecialBallScene, AFireBallSetsOnFireOnlyTheBlocksThatOutliveItsHit)
{
    struct Case {
        const char* what;
        float life;
        bool survives;
    };
    const Case cases[] = {
        {"a block the hit breaks", c_Damage, false},
        {"a block that outlives the hit", 1000.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Block* block = PlaceBlock({0, 3}, {2, 1}, c.life);
        Ball* ball = Launch(Kind::Fire, {0, 1}, 0.0f); // straight up into the block
        ASSERT_TRUE(RunUntil([&] { return block->Hits > 0; }));
        EXPECT_EQ(block->gameObject().activeSelf(), c.survives);
        EXPECT_EQ(block->IsBurning(), c.survives);
        if (c.survives) {
            // The burn takes a tenth of the ball's damage at once and again every second.
            EXPECT_FLOAT_EQ(block->DamageTaken, c_Damage + c_Damage / 10.0f);
            for (int i = 0; i < 63; ++i)
                runtime.Frame(c_Frame);
            EXPECT_FLOAT_EQ(block->DamageTaken, c_Damage + 2.0f * c_Damage / 10.0f);
        }
        Remove(ball);
        block->gameObject().Destroy();
        runtime.Frame(0.0);
    }
}

TEST_F(SpecialBallScene, AFrostBallPutsOutTheFireAndLaterHitsDealTheFrostFactor)
{
    Block* block = PlaceBlock({0, 3}, {2, 1}, 1000.0f);
    block->SetOnFire(10.0f); // burns 1 a second
    ASSERT_TRUE(block->IsBurning());
    Launch(Kind::Frost, {0, 1}, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return block->DamageTaken > 1.0f; }));
    EXPECT_TRUE(block->IsFrozen());
    EXPECT_FALSE(block->IsBurning());
    EXPECT_FLOAT_EQ(block->DamageTaken, 1.0f + c_Damage);
    // The ball comes back from the floor: its next hit is multiplied by the frost factor.
    ASSERT_TRUE(RunUntil([&] { return block->DamageTaken > 1.0f + c_Damage; }));
    EXPECT_FLOAT_EQ(block->DamageTaken, 1.0f + c_Damage + c_Damage * 1.5f);
}

TEST_F(SpecialBallScene, AMoneyBallPaysForEveryHitEvenWithNoCoinsLeft)
{
    ASSERT_FLOAT_EQ(resources->MoneyValue, 0.0f);
    Block* block = PlaceBlock({0, 3}, {2, 1}, 1000.0f);
    Launch(Kind::Money, {0, 1}, 0.0f);
    ASSERT_TRUE(RunUntil([&] { return block->Hits == 2; }));
    EXPECT_FLOAT_EQ(block->DamageTaken, 2.0f * c_Damage);
    EXPECT_FLOAT_EQ(resources->MoneyValue, -2.0f * c_Damage);
    EXPECT_FLOAT_EQ(resources->TotalMoneySpentThisRun, 2.0f * c_Damage);
    const auto saved = runtime.prefs().Get("MB");
    ASSERT_TRUE(saved && std::holds_alternative<float>(*saved));
    EXPECT_FLOAT_EQ(std::get<float>(*saved), -2.0f * c_Damage);
}

TEST_F(SpecialBallScene, ASplashHitsEveryBlockWithinItsRadiusOncePerContact)
{
    // The ball goes straight up into the target's bottom face (y = 2.7) and is put back to
    // (0, 2.3): the splash reaches every block that comes within 1 of that point.
    struct Case {
        const char* what;
        Vector2 at;
        bool reached;
    };
    const Case cases[] = {
        {"the block that was hit", {0.0f, 3.0f}, true},
        {"its right neighbour, 0.64 away", {0.8f, 3.0f}, true},
        {"its left neighbour, 0.64 away", {-0.8f, 3.0f}, true},
        {"a block low on the left, 0.95 away", {-1.25f, 2.0f}, true},
        {"the block behind it, 1.2 away", {0.0f, 3.8f}, false},
        {"a block low on the right, 1.2 away", {1.5f, 1.6f}, false},
    };
    std::vector<Block*> placed;
    for (const Case& c : cases)
        placed.push_back(PlaceBlock(c.at, {0.6f, 0.6f}, 1000.0f));
    Block* target = placed.front();
    Ball* ball = Launch(Kind::Splash, {0, 1}, 0.0f);

    for (int contact = 1; contact <= 2; ++contact) {
        SCOPED_TRACE(contact);
        ASSERT_TRUE(RunUntil([&] { return target->Hits == contact; }));
        for (std::size_t i = 0; i < placed.size(); ++i) {
            SCOPED_TRACE(cases[i].what);
            EXPECT_EQ(placed[i]->Hits, cases[i].reached ? contact : 0);
            EXPECT_FLOAT_EQ(placed[i]->DamageTaken, cases[i].reached ? static_cast<float>(contact) * c_Damage : 0.0f);
        }
        runtime.Frame(c_Frame);
    }

    // The splash picture plays around the ball in its colour and then goes away.
    GameObject* splash = nullptr;
    for (Transform* child : ball->transform().children())
        if (child->gameObject().name() == "Splash")
            splash = &child->gameObject();
    ASSERT_NE(splash, nullptr);
    const auto* picture = splash->GetComponent<SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->color().g, Of(Kind::Splash).BallColor.g);
    for (int i = 0; i < 30; ++i)
        runtime.Frame(c_Frame);
    for (Transform* child : ball->transform().children())
        EXPECT_NE(child->gameObject().name(), "Splash");
}

TEST_F(SpecialBallScene, AStaticBallStrikesForItsChargeAfterWallBouncesAndStartsAgainAtOne)
{
    // Across the field between the side walls: right, left, right ...
    auto* ball = static_cast<StaticBall*>(Launch(Kind::Static, {0, 0}, -90.0f));
    ASSERT_TRUE(RunUntil([&] { return LogLinesAbout("charge").size() == 3; }));
    EXPECT_LT(ball->heading().x, 0.0f);
    // Now a block stands in its way back to the left wall.
    Block* block = PlaceBlock({0, 0}, {1, 2}, 1000.0f);
    ASSERT_TRUE(RunUntil([&] { return block->Hits == 1; }));
    EXPECT_FLOAT_EQ(block->DamageTaken, 4.0f * c_Damage);
    EXPECT_FLOAT_EQ(ball->m_Charge, 1.0f);
    // Off the right wall once more, then into the block again.
    ASSERT_TRUE(RunUntil([&] { return block->Hits == 2; }));
    EXPECT_FLOAT_EQ(block->DamageTaken, 4.0f * c_Damage + 2.0f * c_Damage);

    const std::vector<std::string> expected = {
        "Static Ball gained +1 charge", "Static Ball gained +1 charge", "Static Ball gained +1 charge",
        "Block hit for 8 damage by Static ball", "Static Ball gained +1 charge", "Block hit for 4 damage by Static ball",
    };
    EXPECT_EQ(LogLinesAbout("Static"), expected);
}

TEST_F(SpecialBallScene, AVoidBallGrindsThroughABlockAtItsIntervalAndKeepsItsCourse)
{
    // A block 5.24 high: a ball of radius 0.38 at speed 6 touches it for 1 s on the way up.
    struct Case {
        float interval;
        int hits; // about 1 s / interval
    };
    const Case cases[] = {{0.25f, 4}, {0.5f, 2}, {0.1f, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        Of(Kind::Void).DamageInterval = c.interval;
        Block* block = PlaceBlock({0, 0}, {1.0f, 5.24f}, 1000.0f);
        Ball* ball = Launch(Kind::Void, {0, -5}, 0.0f);
        ASSERT_TRUE(RunUntil([&] { return ball->transform().position().y > 3.1f; }));
        EXPECT_NEAR(block->Hits, c.hits, 1);
        EXPECT_FLOAT_EQ(block->DamageTaken, static_cast<float>(block->Hits) * c_Damage);
        // Straight through, never turned by the block.
        EXPECT_NEAR(ball->transform().position().x, 0.0f, 1e-5f);
        EXPECT_NEAR(ball->heading().y, 1.0f, 1e-6f);
        Remove(ball);
        block->gameObject().Destroy();
        runtime.Frame(0.0);
    }
}

TEST_F(SpecialBallScene, AVoidBallInsideABlockStillBouncesOffTheWallBehindIt)
{
    // The block stands against the right wall (x = 4): the ball reaches the wall while still
    // inside the block, and must come back rather than leave the field.
    Block* block = PlaceBlock({3.4f, 0.0f}, {1.2f, 2.0f}, 1000.0f);
    Ball* ball = Launch(Kind::Void, {1.0f, 0.0f}, -90.0f); // heading right
    float rightmost = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        rightmost = std::max(rightmost, ball->transform().position().x);
        return ball->heading().x < 0.0f;
    }));
    EXPECT_LE(rightmost, 4.0f - 0.38f + 1e-3f);
    ASSERT_TRUE(RunUntil([&] { return ball->transform().position().x < 0.0f; }));
    EXPECT_EQ(block->Hits, 1) << "in and out again: 0.4 s inside the block";
}

TEST_F(SpecialBallScene, AShotgunFiresItsPelletsAtEveryBlockHitAndEachHitsForDamageOverPelletsSquared)
{
    for (int pellets : {1, 3, 4}) {
        SCOPED_TRACE(pellets);
        Of(Kind::Shotgun).NumberOfPellets = pellets;
        Block* block = PlaceBlock({0, 3}, {6, 1}, 1000.0f); // wide: every pellet fired upwards meets it
        Ball* shotgun = Launch(Kind::Shotgun, {0, 1}, 0.0f);
        ASSERT_TRUE(RunUntil([&] { return block->Hits == 1; }));
        EXPECT_EQ(Pellets().size(), static_cast<std::size_t>(pellets));
        EXPECT_EQ(roster->ListOfBalls[static_cast<std::size_t>(Kind::Shotgun)].size(), 1u) << "pellets are not roster balls";
        // Only the pellets hit from now on; each has one life.
        Remove(shotgun);
        ASSERT_TRUE(RunUntil([&] { return Pellets().empty(); }));
        const float share = c_Damage / static_cast<float>(pellets * pellets);
        EXPECT_EQ(block->Hits, 1 + pellets);
        EXPECT_NEAR(block->DamageTaken, c_Damage + static_cast<float>(pellets) * share, 1e-5f);
        block->gameObject().Destroy();
        runtime.Frame(0.0);
    }
}

// The drone events in the shipped game, built headless on a fake clock with a seeded
// generator: what a coin cargo is worth at a level, what each kind of cargo pays when a tap
// shoots the drone down (and that balls never meet one), a drone tapped at the field's
// edge, one that nobody shoots ending once it has left the field, nothing launched while
// the tutorial teaches its first phases, and the transmute wave: a converted block keeps
// its life and pays as a money block, and a wave across a level-up leaves no block of the
// next layout showing before the spawn wave reaches it.
#include "content/GameContent.h"
#include "economy/ResourceManager.h"
#include "foundation/PhysicsLayer.h"
#include "interface/UIManager.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/InputState.h"
#include "platform/ui/SpriteRenderer.h"
#include "playfield/Block.h"
#include "playfield/BlockManager.h"
#include "playfield/Drone.h"
#include "playfield/EventManager.h"
#include "playfield/FX_Splash.h"
#include "playfield/LevelManager.h"
#include "playfield/TouchDamage.h"
#include "rewards/AchievementManager.h"
#include "tutorial/Tutorial.h"

#include "support/GameSceneSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Engine;
using Vantor::Gameplay::Balls::Block;

namespace {
constexpr Vector2 c_Screen{540.0f, 960.0f};
constexpr double c_Frame = 1.0 / 60.0;
constexpr int c_DronesAndPerks = static_cast<int>(AchievementId::DronesAndPerks);
// The spawn location low on the right, below every layout's blocks: a tap there strikes
// nothing but the drone.
constexpr std::size_t c_LowRight = 3;

struct DroneGame : ::testing::Test {
    Runtime runtime{TestSupport::HeadlessOptions(7)};
    InputState input;
    EventManager* events = nullptr;
    ResourceManager* resources = nullptr;
    AchievementManager* achievements = nullptr;

    void SetUp() override
    {
        InputState::SetCurrent(&input);
        input.SetScreenSize(static_cast<int>(c_Screen.x), static_cast<int>(c_Screen.y));
    }
    void TearDown() override { InputState::SetCurrent(nullptr); }

    void Start(bool finishedTutorial = true)
    {
        ASSERT_TRUE(finishedTutorial ? TestSupport::StartShippedGame(runtime) : TestSupport::StartNewPlayerGame(runtime));
        events = &TestSupport::Find<EventManager>(runtime, "EventManager");
        resources = &TestSupport::Find<ResourceManager>(runtime, "ResourceManager");
        achievements = &TestSupport::Find<AchievementManager>(runtime, "AchievementManager");
        // The countdown far away: only the drones a test launches fly.
        events->m_TimeToNextEvent = 1e9f;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            input.BeginFrame();
            runtime.Frame(c_Frame);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::ceil(seconds / c_Frame))); }

    // A drone of `cargo` from one spawn location, its first frame run.
    Drone* Launch(int cargo, std::size_t location = c_LowRight)
    {
        const std::vector<Transform*> all = events->m_SpawnLocations;
        events->m_SpawnLocations = {all.at(location)};
        Drone* drone = events->LaunchDrone(cargo);
        events->m_SpawnLocations = all;
        Frames(1);
        return drone;
    }
    std::vector<Drone*> Flying() const
    {
        std::vector<Drone*> flying;
        for (Drone* drone : events->gameObject().GetComponentsInChildren<Drone>())
            if (!drone->gameObject().IsDestroyed())
                flying.push_back(drone);
        return flying;
    }
    std::vector<Block*> Standing()
    {
        std::vector<Block*> standing;
        for (Transform* child : runtime.scene().Find("PlayField/BlockManager")->transform().children())
            if (auto* block = child->gameObject().GetComponent<Block>();
                block != nullptr && child->gameObject().activeSelf() && !block->IsDestroyed())
                standing.push_back(block);
        return standing;
    }
    // A finger put down on a world point and lifted again, as a player taps.
    void Tap(Vector3 world)
    {
        const Vector2 at = Camera::main()->WorldToScreenPoint(world, c_Screen);
        input.BeginFrame();
        input.PointerDown(0, at.x, at.y);
        runtime.Frame(c_Frame);
        input.BeginFrame();
        input.PointerUp(0, at.x, at.y);
        runtime.Frame(c_Frame);
        Frames(1);
    }
};

TEST_F(DroneGame, ACoinCargoIsTheLevelsWorthTimesAFactorRaisedToTheMinimum)
{
    Start();
    struct Case {
        int level;
        float lowest, highest;
    };
    // base 10, factors in [1, 2], at least 500: at level 20 10 x 20 x factor is 200 to 400,
    // always raised to 500; from level 50 on the floor no longer matters.
    for (const Case c : {Case{20, 500.0f, 500.0f}, Case{100, 1000.0f, 2000.0f}, Case{200, 2000.0f, 4000.0f}}) {
        events->m_BaseValue = 10.0f;
        events->m_MultiplierMin = 1.0f;
        events->m_MultiplierMax = 2.0f;
        events->m_MinValue = 500.0f;
        TestSupport::Find<LevelManager>(runtime, "LevelManager").Level = c.level;
        float low = 1e30f, high = 0.0f;
        for (int i = 0; i < 300; ++i) {
            const float cargo = events->CalculateCoinCargo();
            EXPECT_EQ(events->CargoCoinValue, cargo);
            low = std::min(low, cargo);
            high = std::max(high, cargo);
        }
        EXPECT_GE(low, c.lowest) << "level " << c.level;
        EXPECT_LE(high, c.highest) << "level " << c.level;
        if (c.lowest < c.highest) {
            EXPECT_GT(high - low, 0.5f * (c.highest - c.lowest)) << "the factor spreads the cargo, level " << c.level;
        }
    }
}

TEST_F(DroneGame, EachCargoPaysAsItsKindSaysAndCountsTowardsTheAchievement)
{
    Start();
    UIManager& ui = TestSupport::Find<UIManager>(runtime, "UIManager");
    GameObject& waves = *runtime.scene().Find("EventManager/Waves");
    for (int cargo : {Drone::Coins, Drone::Gems, Drone::Transmute}) {
        Drone* drone = Launch(cargo);
        ASSERT_NE(drone, nullptr);
        const float coins = resources->MoneyValue, gems = resources->GemValue;
        const float counter = achievements->AchievementAttributes[c_DronesAndPerks];
        const float carried = drone->Value;
        const float coinGain = resources->CalculateCoinGain(carried);
        const std::size_t wavesBefore = waves.transform().children().size();
        drone->Hit();
        drone->Hit(); // a second hit in the same frame pays nothing more
        Frames(1);
        EXPECT_EQ(achievements->AchievementAttributes[c_DronesAndPerks], counter + 1.0f) << "cargo " << cargo;
        EXPECT_TRUE(Flying().empty()) << "cargo " << cargo;
        EXPECT_FALSE(ui.m_GemPurchasePopup->activeSelf()) << "no popup for cargo " << cargo;
        switch (cargo) {
        case Drone::Coins:
            EXPECT_GE(carried, events->m_MinValue);
            EXPECT_FLOAT_EQ(resources->MoneyValue - coins, coinGain);
            EXPECT_EQ(resources->GemValue, gems);
            break;
        case Drone::Gems:
            EXPECT_GT(carried, 0.0f);
            EXPECT_EQ(resources->GemValue - gems, carried);
            EXPECT_EQ(resources->MoneyValue, coins);
            break;
        default:
            EXPECT_EQ(carried, 0.0f);
            EXPECT_EQ(resources->MoneyValue, coins);
            EXPECT_EQ(resources->GemValue, gems);
            EXPECT_EQ(waves.transform().children().size(), wavesBefore + 1) << "a wave starts where the drone was";
            break;
        }
    }
}

TEST_F(DroneGame, BallsNeverMeetADroneOnlyTheTapAttackDoes)
{
    Start();
    const std::uint32_t drones = LayerMask(PhysicsLayer::Drones);
    for (const BallData& kind : TestSupport::ShippedContent().Balls)
        EXPECT_EQ(kind.CollisionMask & drones, 0u) << kind.BallName;
    EXPECT_NE(TestSupport::Find<TouchDamage>(runtime, "TouchDamage").m_CollMask & drones, 0u);
}

TEST_F(DroneGame, ATapOnADroneAtTheFieldsEdgeShootsItDownWithTheEmptyTouchPuff)
{
    Start();
    Drone* drone = Launch(Drone::Gems);
    ASSERT_NE(drone, nullptr);
    // It flies in from the right; tapped as soon as it has crossed the outer wall.
    for (int i = 0; i < 1200 && drone->transform().position().x > 4.2f; ++i)
        Frames(1);
    const Vector3 at = drone->transform().position();
    ASSERT_LE(at.x, 4.2f);
    EXPECT_GT(at.x, 4.0f);
    EXPECT_NEAR(at.y, TestSupport::ShippedContent().Drones.SpawnLocations[c_LowRight].Position.y, 1e-4f) << "it flies straight";
    const float gems = resources->GemValue;
    const float carried = drone->Value;
    const std::vector<Block*> standing = Standing();
    std::vector<float> lives;
    for (const Block* block : standing)
        lives.push_back(block->m_BlockLife);

    Tap(at);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(resources->GemValue - gems, carried);
    for (std::size_t i = 0; i < standing.size(); ++i)
        EXPECT_EQ(standing[i]->m_BlockLife, lives[i]) << "the tap struck only the drone";
    // The puff of a touch that struck no block, not the splash scaled to the tap radius.
    int puffs = 0;
    for (GameObject* root : runtime.scene().RootObjects())
        if (root->name() == "TapEffect" && root->GetComponent<FX_Splash>() != nullptr)
            if (const auto* sprite = root->GetComponent<SpriteRenderer>(); sprite != nullptr)
                puffs += sprite->size().x == TestSupport::ShippedContent().PlayField.MissEffect.Diameter ? 1 : -100;
    EXPECT_EQ(puffs, 1);
}

TEST_F(DroneGame, ADroneThatNobodyShootsEndsOnceItHasLeftTheField)
{
    Start();
    const DronesData& data = TestSupport::ShippedContent().Drones;
    for (std::size_t location = 0; location < data.SpawnLocations.size(); ++location) {
        Drone* drone = Launch(Drone::Coins, location);
        ASSERT_NE(drone, nullptr);
        Seconds(data.Lifetime - 0.1);
        ASSERT_EQ(Flying().size(), 1u) << "location " << location;
        const Vector3 at = drone->transform().position();
        EXPECT_GT(std::abs(at.x), 0.5f * data.Size + 4.5f) << "off the field before it ends, location " << location;
        Seconds(0.2);
        EXPECT_TRUE(Flying().empty()) << "location " << location;
    }
}

TEST_F(DroneGame, NothingIsLaunchedBeforeTheTutorialPassesItsFifthPhase)
{
    Start(false);
    Tutorial& tutorial = TestSupport::Find<Tutorial>(runtime, "Tutorial");
    for (int phase : {0, 3, 5, 6}) {
        tutorial.TutorialPhase = phase;
        events->m_TimeToNextEvent = 0.001f;
        Frames(1);
        EXPECT_GT(events->m_TimeToNextEvent, 1.0f) << "the countdown restarts, phase " << phase;
        EXPECT_EQ(Flying().size(), phase > 5 ? 1u : 0u) << "phase " << phase;
        for (Drone* drone : Flying())
            drone->gameObject().Destroy();
        Frames(1);
    }
}

TEST_F(DroneGame, AConvertedBlockKeepsItsLifeAndPaysTheMoneyBlockReward)
{
    Start();
    Seconds(2.0); // the first layout has appeared
    std::vector<Block*> standing = Standing();
    ASSERT_FALSE(standing.empty());
    Block* target = nullptr;
    for (Block* block : standing)
        if (block->blockType == Block::BlockType::Basic && !block->IsBurning() && !block->IsFrozen())
            target = block;
    ASSERT_NE(target, nullptr);
    target->BlockHit(1.0f); // a life below its full one, which the wave must not restore
    const float life = target->m_BlockLife;

    Drone* drone = Launch(Drone::Transmute);
    drone->transform().SetPosition(target->transform().position());
    drone->Hit();
    Seconds(TestSupport::ShippedContent().Drones.WaveSeconds + 0.5);
    EXPECT_EQ(target->blockType, Block::BlockType::Money);
    EXPECT_EQ(target->m_BlockLife, life);
    EXPECT_TRUE(runtime.scene().Find("EventManager/Waves")->transform().children().empty()) << "the wave has ended";

    auto& blocks = TestSupport::Find<Vantor::Gameplay::Balls::BlockManager>(runtime, "PlayField/BlockManager");
    const float reward = resources->CalculateCoinGain(blocks.MoneyBlockMultiplier * blocks.BasicYield(target->m_BlockData->ID));
    const float coins = resources->MoneyValue;
    target->BlockHit(life);
    EXPECT_FLOAT_EQ(resources->MoneyValue - coins, reward);
}

TEST_F(DroneGame, AWaveAcrossALevelUpShowsNoBlockOfTheNextLayoutBeforeTheSpawnWave)
{
    Start();
    Seconds(2.0);
    std::vector<Block*> standing = Standing();
    ASSERT_FALSE(standing.empty());
    Drone* drone = Launch(Drone::Transmute);
    drone->transform().SetPosition(standing.front()->transform().position());
    drone->Hit();
    Seconds(0.3); // the wave is on its way; the blocks it reached are bouncing
    int bouncing = 0;
    for (const Block* block : Standing())
        bouncing += block->m_SpriteRenderer->transform().localScale().x > 1.01f ? 1 : 0;
    ASSERT_GT(bouncing, 0);

    // The level is cleared while the wave runs: the next layout comes from the same pools.
    for (Block* block : Standing())
        block->BlockHit(block->m_BlockLife + 1.0f);
    ASSERT_EQ(TestSupport::Find<LevelManager>(runtime, "LevelManager").Level, 2);
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        // Nor does a block that burns from its placement shudder into sight at its hits.
        for (const Block* block : Standing()) {
            if (block->IsSpawnFXReady) {
                ASSERT_EQ(block->m_SpriteRenderer->transform().localScale().x, 0.0f)
                    << block->gameObject().name() << " shows before the spawn wave reaches it, frame " << frame;
            }
        }
    }
    Seconds(3.0);
    for (const Block* block : Standing())
        EXPECT_FALSE(block->IsSpawnFXReady) << "every block of the next layout has appeared";
}
} // namespace

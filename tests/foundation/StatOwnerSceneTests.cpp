// The stat owners in a scene: what they publish in which phase, which stat each effect type
// reaches, and that nothing is reached once their scene is gone.
#include "support/StandIns.h"
#include "FoundationFixture.h"
#include "economy/OfflineIncomeManager.h"
#include "economy/ResourceManager.h"
#include "foundation/ModifierManager.h"
#include "items/ManaManager.h"
#include "playfield/BlockManager.h"
#include "playfield/LevelManager.h"
#include "playfield/TouchDamage.h"
#include "roster/BallManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using FoundationTest::CalculationEvents;
using FoundationTest::SceneRun;
using Vantor::Gameplay::Balls::BallManager;
using Vantor::Gameplay::Balls::BlockManager;
using Type = StatEffect::e_StatType;

namespace {

void BuildOwners(Engine::Scene& scene)
{
    auto& balls = scene.CreateObject("BallManager").AddComponent<BallManager>();
    balls.SetCriticalStrikeChanceBase(0.05f);
    balls.SetCriticalStrikeDamageBase(2.0f);
    balls.SetMaxBallsBase(50.0f);
    auto& blocks = scene.CreateObject("BlockManager").AddComponent<BlockManager>();
    blocks.SetCoinBlockChanceBase(0.1f);
    blocks.SetCoinBlockYieldBase(3.0f);
    TestSupport::WireEconomyStandIns(scene, scene.CreateObject("ResourceManager").AddComponent<ResourceManager>());
    auto& touch = scene.CreateObject("TouchDamage").AddComponent<TouchDamage>();
    touch.SetTouchDamageBase(1.5f);
    touch.SetTouchRadiusBase(0.75f);
    scene.CreateObject("OfflineIncomeManager").AddComponent<OfflineIncomeManager>().SetIdleIncomeHoursBase(2.0f);
    auto& mana = scene.CreateObject("ManaManager").AddComponent<ManaManager>();
    mana.SetManaPoolBase(100.0f);
    mana.SetManaRechargeRateBase(4.0f);
    scene.CreateObject("LevelManager").AddComponent<LevelManager>();
}

// Every published field, with the effect type that addresses it (None: no type does).
struct Published {
    const char* name;
    Stat** field;
    Type type;
};
const std::vector<Published>& AllPublished()
{
    static const std::vector<Published> all = {
        {"BallManager::Damage", &BallManager::Damage, Type::DamageAll},
        {"BallManager::PhysicalDamage", &BallManager::PhysicalDamage, Type::DamagePhysical},
        {"BallManager::ElementalDamage", &BallManager::ElementalDamage, Type::DamageElemental},
        {"BallManager::CriticalStrikeChance", &BallManager::CriticalStrikeChance, Type::CriticalStrikeChance},
        {"BallManager::CriticalStrikeDamage", &BallManager::CriticalStrikeDamage, Type::CriticalStrikeDamage},
        {"BallManager::Speed", &BallManager::Speed, Type::SpeedAll},
        {"ResourceManager::CoinYield", &ResourceManager::CoinYield, Type::CoinYield},
        {"ResourceManager::GoldYield", &ResourceManager::GoldYield, Type::GoldAll},
        {"BlockManager::BasicBlockCoinYield", &BlockManager::BasicBlockCoinYield, Type::BasicBlockCoinYield},
        {"BlockManager::CoinBlockYield", &BlockManager::CoinBlockYield, Type::CoinBlockYield},
        {"BlockManager::CoinBlockChance", &BlockManager::CoinBlockChance, Type::CoinBlockChance},
        {"ResourceManager::GoldTransferYield", &ResourceManager::GoldTransferYield, Type::BonusGoldTransfered},
        {"TouchDamage::TouchRadius", &TouchDamage::TouchRadius, Type::TouchRadius},
        {"TouchDamage::TouchDamageValue", &TouchDamage::TouchDamageValue, Type::TouchDamage},
        {"OfflineIncomeManager::IdleIncomeHours", &OfflineIncomeManager::IdleIncomeHours, Type::IdleIncomeHours},
        {"ManaManager::ManaRechargeRate", &ManaManager::ManaRechargeRate, Type::ManaRechargeRate},
        {"ManaManager::ManaPool", &ManaManager::ManaPool, Type::ManaCapacity},
        {"BallManager::MaxBalls", &BallManager::MaxBalls, Type::BallMaxCount},
        {"LevelManager::LevelCompletedReward", &LevelManager::LevelCompletedReward, Type::None},
    };
    return all;
}

bool AnyStatHolds(const StatEffect& effect)
{
    for (const Published& p : AllPublished())
        if (*p.field != nullptr) {
            const auto& list = (*p.field)->StatEffects;
            if (std::find(list.begin(), list.end(), &effect) != list.end())
                return true;
        }
    return false;
}

} // namespace

TEST(StatOwners, PublishWhenEnabledAndCalculateTheAuthoredStatsAtStart)
{
    SceneRun run(BuildOwners);
    // Wake and enable have run, start has not.
    for (const Published& p : AllPublished()) {
        SCOPED_TRACE(p.name);
        if (p.field == &LevelManager::LevelCompletedReward)
            EXPECT_EQ(*p.field, nullptr); // published in the start phase
        else
            ASSERT_NE(*p.field, nullptr);
    }

    CalculationEvents events;
    run.Frames(1);
    EXPECT_NE(LevelManager::LevelCompletedReward, nullptr);
    std::set<Stat*> distinct;
    for (const Published& p : AllPublished())
        distinct.insert(*p.field);
    EXPECT_EQ(distinct.size(), AllPublished().size());

    const std::vector<std::pair<Stat*, float>> calculatedAtStart = {
        {BallManager::CriticalStrikeChance, 0.05f}, {BallManager::CriticalStrikeDamage, 2.0f},
        {BallManager::MaxBalls, 50.0f},             {BlockManager::CoinBlockChance, 0.1f},
        {TouchDamage::TouchDamageValue, 1.5f},      {TouchDamage::TouchRadius, 0.75f},
        {OfflineIncomeManager::IdleIncomeHours, 2.0f}, {ManaManager::ManaPool, 100.0f},
        {ManaManager::ManaRechargeRate, 4.0f},
    };
    for (const auto& [stat, base] : calculatedAtStart)
        EXPECT_EQ(stat->CalculatedValue, base);
    EXPECT_EQ(events.count, static_cast<int>(calculatedAtStart.size()));
    // Authored but not calculated at start: no formula reads it.
    EXPECT_EQ(BlockManager::CoinBlockYield->BaseValue, 3.0f);
    EXPECT_EQ(BlockManager::CoinBlockYield->CalculatedValue, 0.0f);
}

TEST(StatOwners, EachEffectTypeReachesExactlyItsOwnersStat)
{
    SceneRun run(BuildOwners);
    run.Frames(1);
    for (const Published& p : AllPublished()) {
        if (p.type == Type::None)
            continue;
        SCOPED_TRACE(p.name);
        Stat& stat = **p.field;
        const float base = stat.BaseValue;
        StatEffect bonus{p.type, StatEffect::e_Cal::Add, 1.5f};
        CalculationEvents events;
        ModifierManager::AddEffect(bonus);
        EXPECT_EQ(stat.StatEffects, std::vector<StatEffect*>{&bonus});
        EXPECT_FLOAT_EQ(stat.CalculatedValue, base + 1.5f);
        EXPECT_EQ(events.count, 1);
        ModifierManager::RemoveEffect(bonus);
        EXPECT_TRUE(stat.StatEffects.empty());
        EXPECT_FALSE(AnyStatHolds(bonus));
        EXPECT_EQ(stat.CalculatedValue, base);
    }
}

TEST(StatOwners, EffectsOfTheUnaddressedTypesChangeNothingAndRaiseNothing)
{
    SceneRun run(BuildOwners);
    run.Frames(1);
    std::vector<float> before;
    for (const Published& p : AllPublished())
        before.push_back((*p.field)->CalculatedValue);

    for (Type type : {Type::None, Type::GoldBlockChance, Type::GoldBlockYield, Type::LevelReward}) {
        SCOPED_TRACE(static_cast<int>(type));
        StatEffect effect{type, StatEffect::e_Cal::Multiply, 1.0f};
        CalculationEvents events;
        ModifierManager::AddEffect(effect);
        EXPECT_FALSE(AnyStatHolds(effect));
        ModifierManager::RemoveEffect(effect);
        EXPECT_EQ(events.count, 0);
    }
    for (std::size_t i = 0; i < AllPublished().size(); ++i)
        EXPECT_EQ((*AllPublished()[i].field)->CalculatedValue, before[i]) << AllPublished()[i].name;
}

TEST(StatOwners, AReloadPublishesFreshStatsAndNoStatOutlivesItsScene)
{
    StatEffect bonus{Type::CriticalStrikeChance, StatEffect::e_Cal::Add, 1.0f};
    {
        SceneRun run(BuildOwners);
        run.Frames(1);
        ModifierManager::AddEffect(bonus);
        ASSERT_TRUE(AnyStatHolds(bonus));
        run.Reload();
        run.Frames(1);
        EXPECT_FALSE(AnyStatHolds(bonus));
        EXPECT_EQ(BallManager::CriticalStrikeChance->CalculatedValue, 0.05f);
    }
    for (const Published& p : AllPublished())
        EXPECT_EQ(*p.field, nullptr) << p.name;
    CalculationEvents events;
    ModifierManager::AddEffect(bonus);
    ModifierManager::RemoveEffect(bonus);
    EXPECT_EQ(events.count, 0);
}

// The stat owners in a scene: what they publish in which phase, which stat each effect type
// reaches, that nothing is reached once their scene is gone, and that two runtimes never
// reach each other's stats.
#include "support/StandIns.h"
#include "FoundationFixture.h"
#include "economy/OfflineIncomeManager.h"
#include "economy/ResourceManager.h"
#include "foundation/ModifierManager.h"
#include "foundation/StatRegistry.h"
#include "items/ManaManager.h"
#include "playfield/BlockManager.h"
#include "playfield/LevelManager.h"
#include "playfield/TouchDamage.h"
#include "roster/BallManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

using FoundationTest::CalculationEvents;
using FoundationTest::SceneRun;
using Vantor::Gameplay::Balls::BallManager;
using Vantor::Gameplay::Balls::BlockManager;
using Type = StatEffect::e_StatType;

namespace {

// Serves as the scene builder for SceneRun and runs again on a reload, so each build makes new
// owners with the same bases. Owners that others point to are created first: LevelManager comes
// last because it takes the addresses of three of them.
void BuildOwners(Engine::Scene& scene)
{
    auto& balls = scene.CreateObject("BallManager").AddComponent<BallManager>();
    // The bases set in this function are nonzero on purpose: a new Stat reads 0 in both of its
    // values, so a nonzero CalculatedValue shows that a calculation took place.
    balls.SetCriticalStrikeChanceBase(0.05f);
    balls.SetCriticalStrikeDamageBase(2.0f);
    balls.SetMaxBallsBase(50.0f);
    auto& blocks = scene.CreateObject("BlockManager").AddComponent<BlockManager>();
    blocks.SetCoinBlockChanceBase(0.1f);
    blocks.SetCoinBlockYieldBase(3.0f);
    TestSupport::WireBlockSupplyStandIns(scene, blocks);
    auto& resources = scene.CreateObject("ResourceManager").AddComponent<ResourceManager>();
    TestSupport::WireEconomyStandIns(scene, resources);
    balls.m_UIManager = resources.m_UIManager; // the roster refreshes the ball screen as it starts
    auto& touch = scene.CreateObject("TouchDamage").AddComponent<TouchDamage>();
    touch.SetTouchDamageBase(1.5f);
    touch.SetTouchRadiusBase(0.75f);
    scene.CreateObject("OfflineIncomeManager").AddComponent<OfflineIncomeManager>().SetIdleIncomeHoursBase(2.0f);
    auto& mana = scene.CreateObject("ManaManager").AddComponent<ManaManager>();
    mana.SetManaPoolBase(100.0f);
    mana.SetManaRechargeRateBase(4.0f);
    auto& levels = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    // These are plain pointers to components of the same scene, so they have to be set again on
    // each build, as happens here.
    levels.m_ResourceManager = &resources;
    levels.m_BlockManager = &blocks;
    levels.m_BallManager = &balls;
    TestSupport::WireLevelStandIns(scene, levels);
}

// Every class-wide name of a published stat, with the effect type that must address it
// (None: no type does).
struct Published {
    const char* name;
    // Kept by value as a name, not as a Stat pointer. It is looked up in the current runtime's
    // registry on each use, so the same entry can give a stat, a different stat after a reload, or
    // null once the owner is gone.
    PublishedStat field;
    Type type;
};
// Built once and shared by the tests. That works across scenes because the entries are names and
// hold no stat address. A newly published stat needs a row here to be covered by the loops below.
const std::vector<Published>& AllPublished()
{
    static const std::vector<Published> all = {
        {"BallManager::Damage", BallManager::Damage, Type::DamageAll},
        {"BallManager::PhysicalDamage", BallManager::PhysicalDamage, Type::DamagePhysical},
        {"BallManager::ElementalDamage", BallManager::ElementalDamage, Type::DamageElemental},
        {"BallManager::CriticalStrikeChance", BallManager::CriticalStrikeChance, Type::CriticalStrikeChance},
        {"BallManager::CriticalStrikeDamage", BallManager::CriticalStrikeDamage, Type::CriticalStrikeDamage},
        {"BallManager::Speed", BallManager::Speed, Type::SpeedAll},
        {"ResourceManager::CoinYield", ResourceManager::CoinYield, Type::CoinYield},
        {"ResourceManager::GoldYield", ResourceManager::GoldYield, Type::GoldAll},
        {"BlockManager::BasicBlockCoinYield", BlockManager::BasicBlockCoinYield, Type::BasicBlockCoinYield},
        {"BlockManager::CoinBlockYield", BlockManager::CoinBlockYield, Type::CoinBlockYield},
        {"BlockManager::CoinBlockChance", BlockManager::CoinBlockChance, Type::CoinBlockChance},
        {"ResourceManager::GoldTransferYield", ResourceManager::GoldTransferYield, Type::BonusGoldTransfered},
        {"TouchDamage::TouchRadius", TouchDamage::TouchRadius, Type::TouchRadius},
        {"TouchDamage::TouchDamageValue", TouchDamage::TouchDamageValue, Type::TouchDamage},
        {"OfflineIncomeManager::IdleIncomeHours", OfflineIncomeManager::IdleIncomeHours, Type::IdleIncomeHours},
        {"ManaManager::ManaRechargeRate", ManaManager::ManaRechargeRate, Type::ManaRechargeRate},
        {"ManaManager::ManaPool", ManaManager::ManaPool, Type::ManaCapacity},
        {"BallManager::MaxBalls", BallManager::MaxBalls, Type::BallMaxCount},
        {"LevelManager::LevelCompletedReward", LevelManager::LevelCompletedReward, Type::LevelReward},
    };
    return all;
}

// Whether any stat of the current runtime's registry lists the effect, whatever its type.
bool AnyStatHolds(const StatEffect& effect)
{
    const StatRegistry* registry = StatRegistry::Current();
    if (registry == nullptr)
        return false;
    // Walks the enum by number, which relies on the types being consecutive and on LevelReward
    // being the last. A type added after it would be left out of the search.
    for (int type = static_cast<int>(Type::None); type <= static_cast<int>(Type::LevelReward); ++type)
        if (const Stat* stat = registry->Find(static_cast<Type>(type))) {
            const auto& list = stat->StatEffects;
            // Compares addresses only, so a copy with equal fields does not count as held.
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
        // LevelCompletedReward is singled out by its type. It is expected to be null here, whereas
        // the other names must already resolve before any start code runs.
        if (p.field.type() == LevelManager::LevelCompletedReward.type())
            EXPECT_EQ(p.field.get(), nullptr); // published in the start phase
        else
            ASSERT_NE(p.field.get(), nullptr);
    }

    // Created after wake and enable but before the first frame, so it counts only the calculations
    // of that frame.
    CalculationEvents events;
    run.Frames(1);
    EXPECT_NE(LevelManager::LevelCompletedReward, nullptr);
    // Two names that resolved to the same stat would leave this set smaller than the list.
    std::set<const Stat*> distinct;
    for (const Published& p : AllPublished())
        distinct.insert(p.field.get());
    EXPECT_EQ(distinct.size(), AllPublished().size());

    // Each name turns into a stat pointer while this list is built, so it has to come after the
    // frame and be used while the scene lives.
    const std::vector<std::pair<const Stat*, float>> calculatedAtStart = {
        {BallManager::CriticalStrikeChance, 0.05f}, {BallManager::CriticalStrikeDamage, 2.0f},
        {BallManager::MaxBalls, 50.0f},             {BlockManager::CoinBlockChance, 0.1f},
        {TouchDamage::TouchDamageValue, 1.5f},      {TouchDamage::TouchRadius, 0.75f},
        {OfflineIncomeManager::IdleIncomeHours, 2.0f}, {ManaManager::ManaPool, 100.0f},
        {ManaManager::ManaRechargeRate, 4.0f},
    };
    // Exact comparison is fine here: with no effects listed, the calculated value is the base
    // itself.
    for (const auto& [stat, base] : calculatedAtStart)
        EXPECT_EQ(stat->CalculatedValue, base);
    // Each of the nine nonzero values above takes at least one calculation, so a count of nine
    // also shows that none was calculated twice and that no other stat was.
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
        // The reference stays good through the loop body because nothing reloads the scene in
        // between.
        Stat& stat = *p.field.get();
        const float base = stat.BaseValue;
        StatEffect bonus{p.type, StatEffect::e_Cal::Add, 1.5f};
        // A new listener for each pass, so the count starts at zero and covers one AddEffect alone
        // when it is checked.
        CalculationEvents events;
        ModifierManager::AddEffect(bonus);
        EXPECT_EQ(stat.StatEffects, std::vector<StatEffect*>{&bonus});
        EXPECT_FLOAT_EQ(stat.CalculatedValue, base + 1.5f);
        // One event means that one stat was recalculated, so the effect did not touch a second
        // one.
        EXPECT_EQ(events.count, 1);
        ModifierManager::RemoveEffect(bonus);
        EXPECT_TRUE(stat.StatEffects.empty());
        EXPECT_FALSE(AnyStatHolds(bonus));
        // Equal to the last bit because removal calculates again from BaseValue. Subtracting 1.5
        // from a base of 0.05 plus 1.5 could leave a rounding error.
        EXPECT_EQ(stat.CalculatedValue, base);
    }
}

TEST(StatOwners, EffectsOfTheUnaddressedTypesChangeNothingAndRaiseNothing)
{
    SceneRun run(BuildOwners);
    run.Frames(1);
    // Snapshot in the order of AllPublished, which the last loop relies on when it pairs values by
    // index.
    std::vector<float> before;
    for (const Published& p : AllPublished())
        before.push_back(p.field->CalculatedValue);

    for (Type type : {Type::None, Type::GoldBlockChance, Type::GoldBlockYield}) {
        SCOPED_TRACE(static_cast<int>(type));
        // A Multiply of 1 doubles a stat, but a stat at 0 would stay 0. The search for the record
        // and the event count catch a wrong target that the values alone would not show.
        StatEffect effect{type, StatEffect::e_Cal::Multiply, 1.0f};
        CalculationEvents events;
        ModifierManager::AddEffect(effect);
        EXPECT_FALSE(AnyStatHolds(effect));
        ModifierManager::RemoveEffect(effect);
        EXPECT_EQ(events.count, 0);
    }
    for (std::size_t i = 0; i < AllPublished().size(); ++i)
        EXPECT_EQ(AllPublished()[i].field->CalculatedValue, before[i]) << AllPublished()[i].name;
}

TEST(StatOwners, AReloadPublishesFreshStatsAndNoStatOutlivesItsScene)
{
    // Declared outside the inner block because stats list effects by address: the record has to
    // outlive the scene that holds it.
    StatEffect bonus{Type::CriticalStrikeChance, StatEffect::e_Cal::Add, 1.0f};
    {
        SceneRun run(BuildOwners);
        run.Frames(1);
        ModifierManager::AddEffect(bonus);
        ASSERT_TRUE(AnyStatHolds(bonus));
        run.Reload();
        // The reloaded owners calculate in their start phase, so without this frame the value
        // below would not be ready to compare.
        run.Frames(1);
        EXPECT_FALSE(AnyStatHolds(bonus));
        EXPECT_EQ(BallManager::CriticalStrikeChance->CalculatedValue, 0.05f);
    }
    // The scene run has ended here, so the names have to give null instead of a pointer to a
    // destroyed stat.
    for (const Published& p : AllPublished())
        EXPECT_EQ(p.field.get(), nullptr) << p.name;
    // Adding and removing must both be harmless with no stat to reach: no calculation, and so no
    // event.
    CalculationEvents events;
    ModifierManager::AddEffect(bonus);
    ModifierManager::RemoveEffect(bonus);
    EXPECT_EQ(events.count, 0);
}

TEST(StatOwners, ARuntimeAfterAnotherAndASceneWithoutOwnersReachNoStatOfBefore)
{
    StatEffect bonus{Type::CriticalStrikeChance, StatEffect::e_Cal::Add, 1.0f};
    {
        SceneRun first(BuildOwners);
        first.Frames(1);
        ModifierManager::AddEffect(bonus); // its source never takes it back
        ASSERT_TRUE(AnyStatHolds(bonus));
    }
    SceneRun second(BuildOwners);
    second.Frames(1);
    EXPECT_FALSE(AnyStatHolds(bonus));
    // Read from the owner itself, not through the class-wide name, to show that the value belongs
    // to the second run's own component.
    EXPECT_EQ(second.Get<BallManager>("BallManager").criticalStrikeChance().CalculatedValue, 0.05f);

    // A scene with an empty builder. The runtime lives on here, so the names have to become null
    // because the owners went with their scene, not because the runtime ended.
    Engine::SceneRegistry::Register("NoStatOwners", [](Engine::Scene&) {});
    ASSERT_TRUE(second.runtime.LoadScene("NoStatOwners"));
    for (const Published& p : AllPublished())
        EXPECT_EQ(p.field.get(), nullptr) << p.name;
}

TEST(StatOwners, TwoRuntimesAliveAtOnceNeverReachEachOthersStats)
{
    using Cal = StatEffect::e_Cal;
    // Goes through the owner's component, since the class-wide name reaches only the current
    // runtime and could not show the older one's stat.
    auto chanceOf = [](SceneRun& run) -> const Stat& {
        return run.Get<BallManager>("BallManager").criticalStrikeChance();
    };
    SceneRun older(BuildOwners);
    older.Frames(1);
    // Optional, so that the newer runtime can be ended by hand while the older one is still alive.
    std::optional<SceneRun> newer;
    newer.emplace(BuildOwners); // the current runtime from here on
    newer->Frames(1);

    // An effect reaches the current runtime's stat only.
    StatEffect bonus{Type::CriticalStrikeChance, Cal::Add, 1.0f};
    ModifierManager::AddEffect(bonus);
    // 0.05 + 1 = 1.05 in the newer runtime, while the older one keeps its plain base.
    EXPECT_FLOAT_EQ(chanceOf(*newer).CalculatedValue, 1.05f);
    EXPECT_FLOAT_EQ(chanceOf(older).CalculatedValue, 0.05f);

    // The older runtime builds its scene again (a prestige) while the newer one is current:
    // its fresh owners publish for it alone, not over the newer runtime's stats.
    older.Reload();
    StatEffect more{Type::CriticalStrikeChance, Cal::Add, 2.0f};
    ModifierManager::AddEffect(more);
    // 0.05 + 1 + 2 = 3.05: both effects are on the newer stat, so the older runtime's reload
    // neither replaced that stat nor emptied its list.
    EXPECT_FLOAT_EQ(chanceOf(*newer).CalculatedValue, 3.05f);
    // Checks the list and not the value, because the older scene has not run a frame since its
    // reload.
    EXPECT_TRUE(chanceOf(older).StatEffects.empty());
    ModifierManager::RemoveEffect(bonus);
    ModifierManager::RemoveEffect(more);
    EXPECT_FLOAT_EQ(chanceOf(*newer).CalculatedValue, 0.05f);

    // Once the newer runtime is gone, effects reach the older one's stats again.
    newer.reset();
    // First frame since the older scene was rebuilt, so its start phase runs here, before the
    // effect is added.
    older.Frames(1);
    ModifierManager::AddEffect(bonus);
    EXPECT_EQ(chanceOf(older).StatEffects, std::vector<StatEffect*>{&bonus});
    EXPECT_FLOAT_EQ(chanceOf(older).CalculatedValue, 1.05f);
    // Takes the record off the list before it goes out of scope. As a later local it is destroyed
    // before the older run, whose stat would otherwise still list its address.
    ModifierManager::RemoveEffect(bonus);
}

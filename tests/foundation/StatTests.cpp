// The fold of a stat's effects and the bookkeeping of AddEffect / RemoveEffect, on a stat
// published by hand in a runtime's registry.
#include "FoundationFixture.h"
#include "foundation/ModifierManager.h"
#include "foundation/PublishedStat.h"
#include "foundation/StatPublication.h"
#include "foundation/StatRegistry.h"
#include "platform/Runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using FoundationTest::CalculationEvents;
using Cal = StatEffect::e_Cal;
using Type = StatEffect::e_StatType;

namespace {

// Holds only the effect type. Which stat it means is decided at each lookup, so a constant can
// serve all the tests of this file.
constexpr PublishedStat c_CriticalStrikeChance{Type::CriticalStrikeChance};

Engine::RuntimeOptions Quiet()
{
    Engine::RuntimeOptions options;
    options.echoInfo = false;
    return options;
}

// Publishes a stat under a class-wide name in a runtime of its own, for the length of a test.
class Publish {
public:
    // Keeps the address of the caller's stat and does not own it, so the stat has to be declared
    // before this object and outlive it.
    Publish(PublishedStat name, Stat& stat) : m_Publication{{name, &stat}}
    {
        m_Publication.Publish(StatRegistry::Of(m_Runtime));
    }

private:
    // The order of these two members matters. The runtime is built first and destroyed last, so
    // the publication can still withdraw from the runtime's registry when it goes.
    Engine::Runtime m_Runtime{Quiet()};
    StatPublication m_Publication;
};

// The default type is that of c_CriticalStrikeChance, so an effect made without a type reaches the
// stat the tests publish.
StatEffect Effect(Cal cal, float value, Type type = Type::CriticalStrikeChance) { return StatEffect{type, cal, value}; }

} // namespace

TEST(Stat, StartsEmptyAtZero)
{
    const Stat stat;
    EXPECT_EQ(stat.BaseValue, 0.0f);
    EXPECT_EQ(stat.CalculatedValue, 0.0f);
    EXPECT_TRUE(stat.StatEffects.empty());
}

// The value is (base + sum of adds) times (1 + m) for each multiply m. The worked example gives
// (10 + 2) * 1.5 * 1.1 = 19.8; summing the multiplies first would give 12 * 1.6 = 19.2. Two halves
// on 4 give 4 * 1.5 * 1.5 = 9, not 8.
TEST(ModifierManager, AddsComeBeforeMultipliesAndMultipliesCompound)
{
    struct Case {
        const char* what;
        float base;
        std::vector<StatEffect> effects;
        float expected;
    };
    const std::vector<Case> cases = {
        {"no effects: the base", 10, {}, 10},
        {"worked example", 10, {Effect(Cal::Multiply, 0.5f), Effect(Cal::Add, 2), Effect(Cal::Multiply, 0.1f)}, 19.8f},
        {"same effects, other order", 10, {Effect(Cal::Add, 2), Effect(Cal::Multiply, 0.1f), Effect(Cal::Multiply, 0.5f)}, 19.8f},
        {"two halves compound to 2.25", 4, {Effect(Cal::Multiply, 0.5f), Effect(Cal::Multiply, 0.5f)}, 9},
        {"multiply -1 zeroes everything", 7, {Effect(Cal::Add, 3), Effect(Cal::Multiply, -1), Effect(Cal::Multiply, 2)}, 0},
        {"negative add before multiply", 5, {Effect(Cal::Multiply, 1), Effect(Cal::Add, -2)}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stat needs pointers to records it may change, and the case is const, so it works on
        // a copy. The copy must not grow once addresses are taken from it, as that could move its
        // elements.
        std::vector<StatEffect> effects = c.effects;
        Stat stat;
        stat.BaseValue = c.base;
        for (StatEffect& e : effects)
            stat.StatEffects.push_back(&e);
        ModifierManager::CalculateStat(stat);
        // The tolerance allows for float rounding in products such as 1.5 * 1.1.
        EXPECT_NEAR(stat.CalculatedValue, c.expected, 1e-5f);
        // The base has to stay as it was, because later calculations start from it again.
        EXPECT_EQ(stat.BaseValue, c.base);
        // The list keeps its sorted order: every Add first.
        EXPECT_TRUE(std::is_sorted(stat.StatEffects.begin(), stat.StatEffects.end(),
                                   [](const StatEffect* a, const StatEffect* b) { return a->Calculation < b->Calculation; }));
    }
}

TEST(ModifierManager, EveryCalculationRaisesTheEventOnceAfterTheValueIsSet)
{
    Stat stat;
    stat.BaseValue = 3;
    StatEffect add = Effect(Cal::Add, 1);
    stat.StatEffects.push_back(&add);
    CalculationEvents first, second;
    float seen = -1;
    // Reads the stat from inside the event, so an event raised before the value is stored would
    // see the old 0 instead of 3 + 1 = 4.
    second.onEvent = [&] { seen = stat.CalculatedValue; };

    ModifierManager::CalculateStat(stat);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);
    EXPECT_EQ(seen, 4.0f);
    // Nothing has changed since the last call, and the event is still raised: listeners cannot
    // take it as a sign of a new value.
    ModifierManager::CalculateStat(stat);
    EXPECT_EQ(first.count, 2);
}

TEST(ModifierManager, AnEffectIsItsRecordNotItsFields)
{
    Stat stat;
    stat.BaseValue = 10;
    Publish published(c_CriticalStrikeChance, stat);
    CalculationEvents events;

    StatEffect bonus = Effect(Cal::Add, 1);
    ModifierManager::AddEffect(bonus);
    ModifierManager::AddEffect(bonus);
    EXPECT_EQ(stat.StatEffects, std::vector<StatEffect*>{&bonus});
    // The repeated add leaves a single list entry but still recalculates, so it counts as a second
    // event.
    EXPECT_EQ(events.count, 2);
    EXPECT_EQ(stat.CalculatedValue, 11.0f);

    // The source raises its value and hands the same record over again.
    bonus.Value = 5;
    ModifierManager::AddEffect(bonus);
    EXPECT_EQ(stat.StatEffects.size(), 1u);
    // 10 + 5 = 15. The new value replaces the old one, because the fold reads the record's current
    // Value and the record is listed once.
    EXPECT_EQ(stat.CalculatedValue, 15.0f);

    // A second record with equal fields is a second effect.
    StatEffect twin = bonus;
    ModifierManager::AddEffect(twin);
    EXPECT_EQ(stat.StatEffects.size(), 2u);
    // The twin copies the raised value, so 10 + 5 + 5 = 20.
    EXPECT_EQ(stat.CalculatedValue, 20.0f);

    ModifierManager::RemoveEffect(bonus);
    EXPECT_EQ(stat.StatEffects, std::vector<StatEffect*>{&twin});
    EXPECT_EQ(stat.CalculatedValue, 15.0f);
    // Four adds and one removal, with one event for each.
    EXPECT_EQ(events.count, 5);
}

TEST(ModifierManager, RemovingAnUnlistedEffectStillRecalculatesAndRaises)
{
    Stat stat;
    Publish published(c_CriticalStrikeChance, stat);
    StatEffect listed = Effect(Cal::Multiply, 1);
    ModifierManager::AddEffect(listed);
    // Setting the base alone calculates nothing. The stat keeps its old value until the next
    // calculation.
    stat.BaseValue = 4; // the owner changed the base since

    CalculationEvents events;
    // Same fields as the listed effect but a different record, so removal must not take the listed
    // one off.
    StatEffect stranger = Effect(Cal::Multiply, 1);
    ModifierManager::RemoveEffect(stranger);
    EXPECT_EQ(events.count, 1);
    EXPECT_EQ(stat.StatEffects, std::vector<StatEffect*>{&listed});
    // The listed effect still applies to the new base: 4 * (1 + 1) = 8.
    EXPECT_EQ(stat.CalculatedValue, 8.0f);
}

TEST(ModifierManager, AnEffectWithNoLiveStatChangesNothing)
{
    constexpr PublishedStat damageAll{Type::DamageAll};
    for (const bool withRuntime : {false, true}) {
        SCOPED_TRACE(withRuntime ? "a runtime without owners" : "no runtime");
        // Stays empty in the first pass, so no registry exists at all. In the second pass there is
        // a registry with nothing published in it.
        std::optional<Engine::Runtime> runtime;
        if (withRuntime)
            runtime.emplace(Quiet());
        // No owner is alive in this test, so no type resolves.
        ASSERT_EQ(damageAll, nullptr);
        CalculationEvents events;
        StatEffect damage = Effect(Cal::Add, 1, Type::DamageAll);
        ModifierManager::AddEffect(damage);
        ModifierManager::RemoveEffect(damage);
        EXPECT_EQ(events.count, 0);
    }
}

TEST(StatRegistry, APublicationWithdrawsItsStatsWhenItGoesUnlessANewerOneTookTheirPlace)
{
    Engine::Runtime runtime{Quiet()};
    StatRegistry& registry = StatRegistry::Of(runtime);
    ASSERT_EQ(StatRegistry::Current(), &registry);
    // Declared before the publications, which hold their addresses, so that the stats are
    // destroyed after them.
    Stat older, newer, other;
    std::optional<StatPublication> first;
    first.emplace(std::initializer_list<StatPublication::Entry>{{c_CriticalStrikeChance, &older}});
    first->Publish(registry);
    // Publishing the same stat again has to leave the slot as it is.
    first->Publish(registry); // every enable publishes again
    EXPECT_EQ(c_CriticalStrikeChance.get(), &older);
    {
        StatPublication second{{c_CriticalStrikeChance, &newer}, {PublishedStat{Type::ManaCapacity}, &other}};
        second.Publish(registry);
        EXPECT_EQ(registry.Find(Type::CriticalStrikeChance), &newer);
        // Withdrawing may clear a slot only if it still holds the publication's own stat. Clearing
        // by type alone would take the newer stat away here.
        first.reset(); // the older owner goes: the newer one keeps its slot
        EXPECT_EQ(registry.Find(Type::CriticalStrikeChance), &newer);
        EXPECT_EQ(registry.Find(Type::ManaCapacity), &other);
    }
    // The slot becomes empty and does not fall back to the stat it held before.
    EXPECT_EQ(registry.Find(Type::CriticalStrikeChance), nullptr);
    EXPECT_EQ(registry.Find(Type::ManaCapacity), nullptr);
}

TEST(Notification, ListenersRemovedDuringACallAreNotCalledAndNewOnesWait)
{
    Notification n;
    std::vector<int> calls;
    // Zero serves as "no listener", which fits Add returning 0 for an empty handler.
    Notification::Id second = 0, late = 0;
    n.Add([&] {
        calls.push_back(1);
        // The second listener was listed when the call began and is still skipped, as it is
        // removed before its turn.
        n.Remove(second);
        if (late == 0)
            late = n.Add([&] { calls.push_back(3); });
    });
    second = n.Add([&] { calls.push_back(2); });
    n.Invoke();
    EXPECT_EQ(calls, std::vector<int>{1});
    n.Invoke();
    // The first call adds only 1, since the listener added during it waits. The second call adds 1
    // and then 3. The repeated removal of the second listener has no effect.
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(n.SubscriberCount(), 2u);
    n.Remove(late);
    n.Remove(late); // twice: nothing more
    EXPECT_EQ(n.SubscriberCount(), 1u);
    EXPECT_EQ(n.Add({}), 0u); // an empty handler is not listed
    EXPECT_EQ(n.SubscriberCount(), 1u);
}

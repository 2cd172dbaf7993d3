// modules.toml: the shipped file's shape, and small broken files, each problem reported
// as "file:line:column: what is wrong".
#include "ContentFolder.h"
#include "content/ContentLoader.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using ContentTest::ContentFolder;

namespace {

// One good coin module of id `id` (10 lines), with `extra` lines added at its end.
std::string Module(int id, const std::string& extra = "", const std::string& stat = "DamageAll")
{
    return "[[tier.module]]\nid = " + std::to_string(id) + "\nname = \"M" + std::to_string(id) +
           "\"\ndescription = \"Hits harder\"\nstat = \"" + stat +
           "\"\ncalculation = \"multiply\"\nstep = 0.05\nmax_level = 25\nbase_cost = 50\npicture = \"damage\"\n" + extra;
}

// A tier (3 lines) of `count` modules with ids from `first` on.
std::string Tier(int first, int count = 4)
{
    std::string text = "[[tier]]\ncost_scale = 1.0\nupgrades_to_unlock = 0\n";
    // The ids run on from `first` without gaps, so Tier(0, 3) takes 0, 1 and 2 and leaves 3 free
    // for a fourth module written by the case itself.
    for (int j = 0; j < count; ++j)
        text += Module(first + j);
    return text;
}

const std::string c_Coin = "[coin_modules]\ncost_growth = 0.15\n"; // lines 1-2
const std::string c_Gems = "[gem_modules]\ncost_growth = 0.25\n[[gem_module]]\nid = 0\nname = \"G\"\n"
                           "description = \"Gold\"\nstat = \"GoldAll\"\ncalculation = \"add\"\nstep = 1\n"
                           "max_level = 5\nbase_cost = 10\npicture = \"gold\"\n";

// A good file from `tiers` (the ten tiers' text), the gem section after them.
std::string File(const std::string& tiers) { return c_Coin + tiers + c_Gems; }
std::string TenTiers()
{
    std::string text;
    // Steps of five with four modules a tier give the ids 0-3, 5-8 and so on up to 45-48, without
    // a repeat and inside the loader's [0, 54].
    for (int t = 0; t < 10; ++t)
        text += Tier(t * 5);
    return text;
}

// One row of the table: `what` names it in a failure, and `problems` is the exact list expected
// for `text`, empty for a file that must load.
struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> problems;
};

} // namespace

TEST(ContentShipped, ModulesHaveTenTiersOfFourWithUniqueIdsAndGemModulesInOrder)
{
    const ContentLoadResult result = ContentLoader::Load(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.Errors);
    const ModulesData& modules = result.Content.Modules;
    // One set serves every tier. insert().second is false when the id is already there, so a
    // module repeated in another tier fails just like one repeated in its own.
    std::set<int> ids;
    for (std::size_t t = 0; t < ModuleOrderData::c_TierCount; ++t) {
        ASSERT_EQ(modules.ModuleOrderData.Tiers[t].size(), 4u) << t;
        for (const ModuleData& module : modules.ModuleOrderData.Tiers[t])
            EXPECT_TRUE(ids.insert(module.ID).second) << module.Name;
        // The first tier has nothing before it, and t - 1 would wrap round on the unsigned index.
        if (t > 0) {
            EXPECT_GT(modules.ModuleOrderData.CostTiers[t], modules.ModuleOrderData.CostTiers[t - 1]) << t;
            EXPECT_GT(modules.ModuleOrderData.TierUpgradeRequirements[t], modules.ModuleOrderData.TierUpgradeRequirements[t - 1]);
        }
    }
    EXPECT_EQ(modules.ModuleOrderData.TierUpgradeRequirements[0], 0) << "a run starts with a tier to buy from";
    // The set is sorted, so rbegin() is the highest id; 54 is the last one the loader takes.
    EXPECT_LT(*ids.rbegin(), 55);
    const auto& gems = modules.ModulePremiumOrderData.ModulePremiumData;
    ASSERT_GE(gems.size(), 4u);
    for (std::size_t i = 0; i < gems.size(); ++i)
        EXPECT_EQ(gems[i].ID, static_cast<int>(i));
}

TEST(ContentLoader, ChecksModulesToml)
{
    const std::string good = File(TenTiers());
    const Case cases[] = {
        {"a good file", good, {}},
        {"nine tiers", File(TenTiers().substr(0, TenTiers().rfind("[[tier]]"))),
         {"modules.toml:3:1: exactly 10 tiers, found 9"}},
        {"a tier of three", File(Tier(0, 3) + TenTiers().substr(TenTiers().find("[[tier]]", 1))),
         {"modules.toml:6:1: tier[0]: exactly 4 modules a tier, found 3"}},
        {"an id used twice", File(Tier(0, 3) + Module(2) + TenTiers().substr(TenTiers().find("[[tier]]", 1))),
         {"modules.toml:37:6: tier[0]: module[3] 'M2': id 2 is already used by tier[0]: module[2] 'M2'"}},
        {"an id of 55", File(Tier(0, 3) + Module(55) + TenTiers().substr(TenTiers().find("[[tier]]", 1))),
         {"modules.toml:37:6: tier[0]: module[3]: id must be in [0, 54], found 55"}},
        {"a stat nothing keeps", File(Tier(0, 3) + Module(3, "", "GoldBlockChance") + TenTiers().substr(TenTiers().find("[[tier]]", 1))),
         {"modules.toml:40:8: tier[0]: module[3] 'M3': stat 'GoldBlockChance' is kept by nothing in the game, so a module of "
          "it would buy nothing"}},
        {"an unknown stat", File(Tier(0, 3) + Module(3, "", "Luck") + TenTiers().substr(TenTiers().find("[[tier]]", 1))),
         {"modules.toml:40:8: tier[0]: module[3] 'M3': stat must be one of DamageAll, DamagePhysical, DamageElemental, "
          "CriticalStrikeChance, CriticalStrikeDamage, SpeedAll, BallMaxCount, CoinYield, GoldAll, BonusGoldTransfered, "
          "CoinBlockChance, CoinBlockYield, BasicBlockCoinYield, TouchDamage, TouchRadius, IdleIncomeHours, ManaCapacity, "
          "ManaRechargeRate, LevelReward, found 'Luck'"}},
        {"an unknown key and a bad calculation",
         File(Tier(0, 3) + Module(3, "colour = \"red\"\n") + TenTiers().substr(TenTiers().find("[[tier]]", 1)))
,
         {"modules.toml:46:1: tier[0]: module[3] 'M3': unknown key 'colour'"}},
        {"a step of 0 and no price", [&] {
             std::string text = good;
             text.replace(text.find("step = 0.05"), 11, "step = 0");
             text.erase(text.find("base_cost = 50\n"), 15);
             return text;
         }(),
         {"modules.toml:6:1: tier[0]: module[0] 'M0': missing required key 'base_cost'",
          "modules.toml:12:8: tier[0]: module[0] 'M0': step must be > 0 and <= 1000000, found 0"}},
        {"a calculation by name", [&] {
             std::string text = good;
             text.replace(text.find("\"multiply\""), 10, "\"times\"");
             return text;
         }(),
         {"modules.toml:11:15: tier[0]: module[0] 'M0': calculation must be \"add\" or \"multiply\", found \"times\""}},
        {"an unknown picture", [&] {
             std::string text = good;
             text.replace(text.find("\"damage\""), 8, "\"sword\"");
             return text;
         }(),
         {"modules.toml:15:11: tier[0]: module[0] 'M0': picture must be one of damage, physical, elemental, speed, "
          "critical, coins, coin_block, plain_block, tap, reach, balls, mana, idle, gold, found 'sword'"}},
        {"gem ids out of order", [&] {
             std::string text = good;
             // Searched from the end, because "id = 0" occurs twice: first in coin module 0, last
             // in the gem module meant here.
             text.replace(text.rfind("id = 0"), 6, "id = 3");
             return text;
         }(),
         {"modules.toml:436:6: gem_module[0] 'G': id must be 0 (its place in the list, counting from 0), found 3"}},
        {"a negative requirement", [&] {
             std::string text = good;
             text.replace(text.find("upgrades_to_unlock = 0"), 22, "upgrades_to_unlock = -1");
             return text;
         }(),
         {"modules.toml:5:22: tier[0]: upgrades_to_unlock must be in [0, 1000000], found -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContentFolder folder;
        folder.Write("modules.toml", c.text);
        // The whole list is compared, so a problem too many, too few or out of order fails the
        // row.
        EXPECT_EQ(folder.Problems(), c.problems);
    }
}

// GameCalls: the stats by effect type.
#include "app/GameCalls.h"

#include "app/WordQuote.h"
#include "foundation/ModifierManager.h"
#include "foundation/StatEffect.h"

#include <array>
#include <string_view>
#include <utility>

namespace App {

namespace {
using Type = StatEffect::e_StatType;

// Every effect type by its name in the game's code.
constexpr std::array<std::pair<std::string_view, Type>, 22> c_Types = {{
    {"None", Type::None},
    {"DamageAll", Type::DamageAll},
    {"DamagePhysical", Type::DamagePhysical},
    {"DamageElemental", Type::DamageElemental},
    {"CriticalStrikeChance", Type::CriticalStrikeChance},
    {"CriticalStrikeDamage", Type::CriticalStrikeDamage},
    {"SpeedAll", Type::SpeedAll},
    {"CoinYield", Type::CoinYield},
    {"GoldAll", Type::GoldAll},
    {"BasicBlockCoinYield", Type::BasicBlockCoinYield},
    {"CoinBlockYield", Type::CoinBlockYield},
    {"CoinBlockChance", Type::CoinBlockChance},
    {"GoldBlockChance", Type::GoldBlockChance},
    {"GoldBlockYield", Type::GoldBlockYield},
    {"BonusGoldTransfered", Type::BonusGoldTransfered},
    {"TouchRadius", Type::TouchRadius},
    {"TouchDamage", Type::TouchDamage},
    {"IdleIncomeHours", Type::IdleIncomeHours},
    {"ManaRechargeRate", Type::ManaRechargeRate},
    {"ManaCapacity", Type::ManaCapacity},
    {"BallMaxCount", Type::BallMaxCount},
    {"LevelReward", Type::LevelReward},
}};

// The one place that finds a stat for a read-out: the stat an effect of `type` changes now.
const Stat* StatOfType(Type type) { return ModifierManager::PublishedStat(type); }
} // namespace

void GameCalls::AddStats()
{
    Add("Stat", "Stat TYPE: the calculated value of the stat an effect of TYPE changes", [](const Args& args) {
        if (args.size() != 1)
            return Result::Fail("usage: Stat TYPE");
        for (const auto& [name, type] : c_Types) {
            if (name != args[0])
                continue;
            const Stat* stat = StatOfType(type);
            if (stat == nullptr)
                return Result::Fail("no stat of type " + std::string(name) + " is kept now");
            return Result::Ok(Number(stat->CalculatedValue));
        }
        std::string names;
        for (std::size_t i = 1; i < c_Types.size(); ++i)
            names += (i > 1 ? ", " : "") + std::string(c_Types[i].first);
        return Result::Fail("TYPE must be a stat type (" + names + "), found " + WordQuote::Quote(args[0]));
    });
}

} // namespace App

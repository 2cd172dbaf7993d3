/*
 * Translates between stat effect types and their names through one constant table, searched by
 * text in Find and by number in Name, so both directions agree.
 */
#include "foundation/StatEffectNames.h"

#include <array>

namespace {
using Type = StatEffect::e_StatType;

// The size is written out: a surplus entry fails to compile, but a missing one leaves an empty
// name paired with None at the end. The order matters to users of All, not to the searches.
constexpr std::array<StatEffectNames::Entry, 22> c_Types = {{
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
} // namespace

std::span<const StatEffectNames::Entry> StatEffectNames::All() { return c_Types; }

std::optional<StatEffect::e_StatType> StatEffectNames::Find(std::string_view name)
{
    // The comparison is exact, case included. "None" is a known name and yields a filled optional,
    // so callers must test the optional rather than compare the type with None.
    for (const auto& [known, type] : c_Types)
        if (known == name)
            return type;
    return std::nullopt;
}

std::string_view StatEffectNames::Name(StatEffect::e_StatType type)
{
    for (const auto& [name, known] : c_Types)
        if (known == type)
            return name;
    return {};
}

#include "content/ModuleStatNames.h"

#include "foundation/StatEffectNames.h"

#include <algorithm>
#include <array>

namespace {
using Type = StatEffect::e_StatType;

// What the ball roster, the economy, the blocks, the tap, the idle income, the mana and the
// level reward publish; the order is the one the messages list them in. Every other type
// addresses no stat (None, the gold block types).
constexpr std::array<Type, 19> c_Raised = {
    Type::DamageAll,     Type::DamagePhysical,      Type::DamageElemental, Type::CriticalStrikeChance,
    Type::CriticalStrikeDamage, Type::SpeedAll,     Type::BallMaxCount,    Type::CoinYield,
    Type::GoldAll,       Type::BonusGoldTransfered, Type::CoinBlockChance, Type::CoinBlockYield,
    Type::BasicBlockCoinYield, Type::TouchDamage,   Type::TouchRadius,     Type::IdleIncomeHours,
    Type::ManaCapacity,  Type::ManaRechargeRate,    Type::LevelReward,
};
} // namespace

std::optional<StatEffect::e_StatType> ModuleStatNames::Raised(std::string_view name)
{
    const std::optional<Type> type = StatEffectNames::Find(name);
    if (type && std::find(c_Raised.begin(), c_Raised.end(), *type) != c_Raised.end())
        return type;
    return std::nullopt;
}

bool ModuleStatNames::IsEffectType(std::string_view name) { return StatEffectNames::Find(name).has_value(); }

std::string ModuleStatNames::List()
{
    std::string list;
    for (const Type type : c_Raised)
        list += (list.empty() ? "" : ", ") + std::string(StatEffectNames::Name(type));
    return list;
}

#include "content/ModuleStatNames.h"

#include <array>
#include <utility>

namespace {
using Type = StatEffect::e_StatType;

// What the ball roster, the economy, the blocks, the tap, the idle income and the mana
// publish; the order is the one the messages list them in.
constexpr std::array<std::pair<std::string_view, Type>, 18> c_Raised = {{
    {"DamageAll", Type::DamageAll},
    {"DamagePhysical", Type::DamagePhysical},
    {"DamageElemental", Type::DamageElemental},
    {"CriticalStrikeChance", Type::CriticalStrikeChance},
    {"CriticalStrikeDamage", Type::CriticalStrikeDamage},
    {"SpeedAll", Type::SpeedAll},
    {"BallMaxCount", Type::BallMaxCount},
    {"CoinYield", Type::CoinYield},
    {"GoldAll", Type::GoldAll},
    {"BonusGoldTransfered", Type::BonusGoldTransfered},
    {"CoinBlockChance", Type::CoinBlockChance},
    {"CoinBlockYield", Type::CoinBlockYield},
    {"BasicBlockCoinYield", Type::BasicBlockCoinYield},
    {"TouchDamage", Type::TouchDamage},
    {"TouchRadius", Type::TouchRadius},
    {"IdleIncomeHours", Type::IdleIncomeHours},
    {"ManaCapacity", Type::ManaCapacity},
    {"ManaRechargeRate", Type::ManaRechargeRate},
}};

// Effect types that no owner publishes a stat under.
constexpr std::array<std::string_view, 4> c_Unraised = {"None", "GoldBlockChance", "GoldBlockYield", "LevelReward"};
} // namespace

std::optional<StatEffect::e_StatType> ModuleStatNames::Raised(std::string_view name)
{
    for (const auto& [known, type] : c_Raised)
        if (known == name)
            return type;
    return std::nullopt;
}

bool ModuleStatNames::IsEffectType(std::string_view name)
{
    if (Raised(name))
        return true;
    for (std::string_view unraised : c_Unraised)
        if (unraised == name)
            return true;
    return false;
}

std::string ModuleStatNames::List()
{
    std::string list;
    for (const auto& [name, type] : c_Raised)
        list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

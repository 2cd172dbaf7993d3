#pragma once
// Every stat effect type by its name in the game's code ("DamageAll", "CoinYield" ...): what
// content files and developer read-outs write a type as. Static, no instances.
#include "foundation/StatEffect.h"

#include <optional>
#include <span>
#include <string_view>
#include <utility>

class StatEffectNames {
public:
    StatEffectNames() = delete;

    using Entry = std::pair<std::string_view, StatEffect::e_StatType>;

    // Every type, None first, in the order of their numbers.
    static std::span<const Entry> All();
    // The type written as `name`, or nothing.
    static std::optional<StatEffect::e_StatType> Find(std::string_view name);
    // The name of `type` (empty for a number that is no type).
    static std::string_view Name(StatEffect::e_StatType type);
};

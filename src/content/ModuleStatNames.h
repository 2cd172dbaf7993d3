#pragma once
// The stats an upgrade module may raise, by the names modules.toml writes them in: the
// effect types under which something in the game publishes a stat today. A module naming
// any other type would buy nothing, so the loader refuses it. Static, no instances.
#include "foundation/StatEffect.h"

#include <optional>
#include <string>
#include <string_view>

class ModuleStatNames {
public:
    ModuleStatNames() = delete;

    // The type of a stat some owner publishes, or nothing.
    static std::optional<StatEffect::e_StatType> Raised(std::string_view name);
    // Whether `name` names an effect type at all (published or not).
    static bool IsEffectType(std::string_view name);
    // "DamageAll, DamagePhysical, ...": what a module may name.
    static std::string List();
};

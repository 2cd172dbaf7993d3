// GameCalls: the stats by effect type.
#include "app/GameCalls.h"

#include "app/WordQuote.h"
#include "foundation/ModifierManager.h"
#include "foundation/StatEffect.h"
#include "foundation/StatEffectNames.h"

#include <optional>
#include <string>

namespace App {

namespace {
using Type = StatEffect::e_StatType;

// The one place that finds a stat for a read-out: the stat an effect of `type` changes now.
const Stat* StatOfType(Type type) { return ModifierManager::PublishedStat(type); }
} // namespace

void GameCalls::AddStats()
{
    Add("Stat", "Stat TYPE: the calculated value of the stat an effect of TYPE changes", [](const Args& args) {
        if (args.size() != 1)
            return Result::Fail("usage: Stat TYPE");
        if (const std::optional<Type> type = StatEffectNames::Find(args[0])) {
            const Stat* stat = StatOfType(*type);
            if (stat == nullptr)
                return Result::Fail("no stat of type " + args[0] + " is kept now");
            return Result::Ok(Number(stat->CalculatedValue));
        }
        // None is a type, but not one a read-out asks for.
        std::string names;
        for (const auto& [name, type] : StatEffectNames::All().subspan(1))
            names += (names.empty() ? "" : ", ") + std::string(name);
        return Result::Fail("TYPE must be a stat type (" + names + "), found " + WordQuote::Quote(args[0]));
    });
}

} // namespace App

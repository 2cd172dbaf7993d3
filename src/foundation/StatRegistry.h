#pragma once
// The stats that bonuses can reach in one running game, each under the effect type that
// addresses it: one table per runtime, kept in the runtime's service store, so that two
// runtimes in one process (tests) never reach each other's stats. Owners put their stats in
// through a StatPublication in their enable phase and take them out when they go; the
// ModifierManager and the class-wide names (BallManager::Damage, ...) look them up here at
// the moment of the call, so a lookup returns whatever stat was published last.
//
// None addresses nothing, and AddEffect / RemoveEffect ignore it before they look: its slot
// holds the one stat that is published but that no effect may reach (the level reward).
#include "foundation/Stat.h"
#include "foundation/StatEffect.h"

#include <map>

namespace Engine {
class Component;
class Runtime;
} // namespace Engine

class StatRegistry {
public:
    using Type = StatEffect::e_StatType;

    // The stat published under `type`, or null when no owner has published one.
    Stat* Find(Type type) const;
    // Puts `stat` under `type`, over whatever was there.
    void Publish(Type type, Stat& stat);
    // Takes `stat` out from under `type`, unless a newer owner has published its own there.
    void Withdraw(Type type, const Stat& stat);

    static StatRegistry& Of(Engine::Runtime& runtime);
    // The registry of the runtime the component lives in.
    static StatRegistry& Of(const Engine::Component& owner);
    // The current runtime's, or null while no runtime exists.
    static StatRegistry* Current();

private:
    std::map<Type, Stat*> m_Stats;
};

#pragma once
// An owner's stats, each with its class-wide name (and so the effect type that addresses
// it), listed once where the owner declares them. Publish, in the owner's enable phase, puts
// them into the registry of the owner's runtime (again at every enable, which changes
// nothing while they are there); the publication withdraws them when it is destroyed with
// its owner, so that an effect added between two scenes finds no stat instead of writing
// into freed memory. A slot that a newer owner has taken since is left to it.
//
// Declare it after the stats it lists.
#include "foundation/PublishedStat.h"
#include "foundation/StatEffect.h"

#include <initializer_list>
#include <vector>

namespace Engine {
class Component;
}
struct Stat;
class StatRegistry;

class StatPublication {
public:
    // A stat and its class-wide name, whose effect type it is published under.
    struct Entry {
        constexpr Entry(PublishedStat name, Stat* own) : type(name.type()), stat(own) {}
        StatEffect::e_StatType type;
        Stat* stat;
    };

    StatPublication(std::initializer_list<Entry> entries) : m_Entries(entries) {}
    ~StatPublication() { Withdraw(); }
    StatPublication(const StatPublication&) = delete;
    StatPublication& operator=(const StatPublication&) = delete;

    void Publish(StatRegistry& registry);
    // Into the registry of the owner's runtime.
    void Publish(const Engine::Component& owner);
    void Withdraw();

private:
    std::vector<Entry> m_Entries;
    StatRegistry* m_Registry = nullptr; // where the stats are, while they are
};

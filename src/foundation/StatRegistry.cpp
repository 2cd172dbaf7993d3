/*
 * Keeps the address of the stat last published under each effect type, and reaches the table
 * through a runtime's services. The map owns no stat, so an owner must withdraw before its stat is
 * freed.
 */
#include "foundation/StatRegistry.h"

#include "platform/Component.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

Stat* StatRegistry::Find(Type type) const
{
    const auto it = m_Stats.find(type);
    return it == m_Stats.end() ? nullptr : it->second;
}

void StatRegistry::Publish(Type type, Stat& stat) { m_Stats[type] = &stat; }

void StatRegistry::Withdraw(Type type, const Stat& stat)
{
    const auto it = m_Stats.find(type);
    // Compared by address: if A and then B were published under one type, withdrawing A leaves B
    // in place.
    if (it != m_Stats.end() && it->second == &stat)
        m_Stats.erase(it);
}

StatRegistry& StatRegistry::Of(Engine::Runtime& runtime) { return runtime.services().Get<StatRegistry>(); }

StatRegistry& StatRegistry::Of(const Engine::Component& owner) { return Of(owner.scene().runtime()); }

StatRegistry* StatRegistry::Current()
{
    Engine::Runtime* runtime = Engine::Runtime::Current();
    return runtime != nullptr ? &Of(*runtime) : nullptr;
}

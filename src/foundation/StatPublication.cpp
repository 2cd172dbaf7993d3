/*
 * Puts an owner's listed stats into one registry at a time and takes them out again, with
 * m_Registry remembering where they are.
 */
#include "foundation/StatPublication.h"

#include "foundation/StatRegistry.h"

void StatPublication::Publish(StatRegistry& registry)
{
    // A move to another registry clears the old one first, while m_Registry still points to it.
    if (m_Registry != &registry)
        Withdraw();
    m_Registry = &registry;
    for (const Entry& entry : m_Entries)
        registry.Publish(entry.type, *entry.stat);
}

void StatPublication::Publish(const Engine::Component& owner) { Publish(StatRegistry::Of(owner)); }

void StatPublication::Withdraw()
{
    if (m_Registry == nullptr)
        return;
    for (const Entry& entry : m_Entries)
        m_Registry->Withdraw(entry.type, *entry.stat);
    m_Registry = nullptr;
}

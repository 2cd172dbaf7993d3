/*
 * Looks the stat up anew on every call, keeping no pointer.
 */
#include "foundation/PublishedStat.h"

#include "foundation/StatRegistry.h"

Stat* PublishedStat::get() const
{
    const StatRegistry* registry = StatRegistry::Current();
    return registry != nullptr ? registry->Find(m_Type) : nullptr;
}

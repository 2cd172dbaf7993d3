#include "foundation/Notification.h"

#include <algorithm>

Notification::Id Notification::Add(Handler handler)
{
    if (!handler)
        return 0;
    const Id id = m_NextId++;
    m_Entries.push_back({id, std::move(handler)});
    ++m_Live;
    return id;
}

void Notification::Remove(Id id)
{
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(),
                           [id](const Entry& e) { return e.id == id && e.handler; });
    if (it == m_Entries.end())
        return;
    --m_Live;
    if (m_Invoking > 0)
        it->handler = nullptr; // the running Invoke skips it; compacted when it ends
    else
        m_Entries.erase(it);
}

void Notification::Invoke()
{
    ++m_Invoking;
    // Listeners added meanwhile sit past `count` and wait for the next call.
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_Entries[i].handler)
            continue;
        // A copy: the listener may remove itself, or add others and so move the entries.
        Handler handler = m_Entries[i].handler;
        handler();
    }
    if (--m_Invoking == 0)
        Compact();
}

void Notification::Compact()
{
    std::erase_if(m_Entries, [](const Entry& e) { return !e.handler; });
}

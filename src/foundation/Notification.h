#pragma once
// A parameterless multicast callback ("something changed"). Listeners subscribe when they
// are enabled, keep the returned id and remove it when they are disabled. Invoke calls every
// listener once, in subscription order; a listener removed during the call is not called
// afterwards, one added during the call is called from the next Invoke on. Invoke may be
// re-entered from a listener.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class Notification {
public:
    using Handler = std::function<void()>;
    using Id = std::uint64_t; // 0 is never handed out

    Id Add(Handler handler);
    void Remove(Id id);
    void Invoke();

    bool HasSubscribers() const { return m_Live > 0; }
    std::size_t SubscriberCount() const { return m_Live; }

private:
    struct Entry {
        Id id;
        Handler handler; // empty once removed during an Invoke
    };
    void Compact();

    std::vector<Entry> m_Entries;
    std::size_t m_Live = 0;
    Id m_NextId = 1;
    int m_Invoking = 0;
};

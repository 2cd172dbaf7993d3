#pragma once
// A list of listeners for an interface event (a click, a pointer down, a switch turned):
// added one by one, removed all at once or by the handle Add returned, called in the order
// they were added. Listeners may add or remove listeners while being called; the change
// applies from the next call.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener)
    {
        m_Listeners.push_back({++m_LastHandle, std::move(listener)});
        return m_LastHandle;
    }
    void RemoveListener(int handle)
    {
        std::erase_if(m_Listeners, [handle](const Entry& e) { return e.handle == handle; });
    }
    void RemoveAllListeners() { m_Listeners.clear(); }
    std::size_t ListenerCount() const { return m_Listeners.size(); }

    void Invoke(Args... args) const
    {
        const std::vector<Entry> snapshot = m_Listeners;
        for (const Entry& e : snapshot)
            if (e.listener)
                e.listener(args...);
    }

private:
    struct Entry {
        int handle;
        Listener listener;
    };
    std::vector<Entry> m_Listeners;
    int m_LastHandle = 0;
};

} // namespace Engine

#pragma once
// The game's analytics service. There is no remote collector on this platform: the service
// starts at once, writes every recorded event as one information line of the game's log
// ("analytics: levelPassed timePlayedInLevel=12.5 ...") and keeps the latest events in memory
// for the developer tools and the tests. Flush has nothing queued to send.
//
// Lifecycle: one per runtime (Shared() is the current runtime's), kept across scene reloads;
// Initialize is asked for by the analytics manager at scene start and may be called again
// after a scene reload.
#include "services/AnalyticsEvent.h"

#include <cstddef>
#include <deque>

class AnalyticsService {
public:
    static constexpr std::size_t c_KeptEvents = 256;

    // The current runtime's (a current runtime is needed).
    static AnalyticsService& Shared();

    void Initialize() { m_Initialized = true; }
    bool IsInitialized() const { return m_Initialized; }
    void RecordEvent(AnalyticsEvent event);
    void Flush() {}

    const std::deque<AnalyticsEvent>& Recorded() const { return m_Recorded; }
    void Clear() { m_Recorded.clear(); }

private:
    bool m_Initialized = false;
    std::deque<AnalyticsEvent> m_Recorded;
};

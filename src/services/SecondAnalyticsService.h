#pragma once
// The second analytics service: it is started with its authored settings and receives no
// event from the game's code (what it gathers, it gathers by itself, which here is nothing).
// Kept so the start-up of the game's services stays as it ships.
//
// Lifecycle: one per runtime (Shared() is the current runtime's); started once by the
// analytics bootstrap at scene wake, later starts are ignored.
#include <string>

class SecondAnalyticsService {
public:
    static SecondAnalyticsService& Shared();

    void Initialize(const std::string& projectId);
    bool IsInitialized() const { return m_Initialized; }
    const std::string& projectId() const { return m_ProjectId; }

private:
    bool m_Initialized = false;
    std::string m_ProjectId;
};

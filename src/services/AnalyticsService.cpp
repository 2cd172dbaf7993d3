#include "services/AnalyticsService.h"

#include "platform/Log.h"

AnalyticsService& AnalyticsService::Shared()
{
    static AnalyticsService service;
    return service;
}

void AnalyticsService::RecordEvent(AnalyticsEvent event)
{
    Engine::Debug::Log("analytics: " + event.Describe());
    m_Recorded.push_back(std::move(event));
    while (m_Recorded.size() > c_KeptEvents)
        m_Recorded.pop_front();
}

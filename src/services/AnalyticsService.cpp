#include "services/AnalyticsService.h"

#include "platform/Log.h"
#include "platform/Runtime.h"

AnalyticsService& AnalyticsService::Shared()
{
    return Engine::Runtime::Require("the analytics service").services().Get<AnalyticsService>();
}

void AnalyticsService::RecordEvent(AnalyticsEvent event)
{
    Engine::Debug::Log("analytics: " + event.Describe());
    m_Recorded.push_back(std::move(event));
    while (m_Recorded.size() > c_KeptEvents)
        m_Recorded.pop_front();
}

/*
 * Finds the current runtime's instance and records the project id of its first start.
 */
#include "services/SecondAnalyticsService.h"

#include "platform/Runtime.h"

SecondAnalyticsService& SecondAnalyticsService::Shared()
{
    return Engine::Runtime::Require("the second analytics service").services().Get<SecondAnalyticsService>();
}

void SecondAnalyticsService::Initialize(const std::string& projectId)
{
    if (m_Initialized)
        return;
    // Set once and not cleared here, so a second call cannot replace the project id.
    m_Initialized = true;
    m_ProjectId = projectId;
}

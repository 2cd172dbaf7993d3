/*
 * Hands the authored ProjectId to the shared second analytics service on waking.
 */
#include "services/AnalyticsBootstrap.h"

#include "services/SecondAnalyticsService.h"

void AnalyticsBootstrap::Awake() { SecondAnalyticsService::Shared().Initialize(ProjectId); }

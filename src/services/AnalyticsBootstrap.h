#pragma once
// Starts the second analytics service with its authored settings at scene wake; nothing
// more. One per scene.
#include "platform/Component.h"

#include <string>

class AnalyticsBootstrap : public Engine::Component {
public:
    std::string ProjectId = "shatterfield-local"; // the service's project, as authored

protected:
    void Awake() override;
};

#pragma once

#include "platform/AnalyticsSink.h"

#include <string>

// The analytics network: configured with keys, then sent named events with string parameters.
class AnalyticsService : public AnalyticsSink {
public:
    virtual void setDeveloperKey(const std::string& key) = 0;
    virtual void setApplicationId(const std::string& id) = 0;
    // receiver names the scene object that takes the network's own callbacks.
    virtual void initialise(const std::string& developerKey, const std::string& receiver) = 0;
};

#pragma once

#include "platform/AnalyticsSink.h"

// The sink in use until an analytics service is configured: events go nowhere.
class DiscardingAnalyticsSink : public AnalyticsSink {
public:
    void sendEvent(const std::string&, const std::map<std::string, std::string>&) override {}
};

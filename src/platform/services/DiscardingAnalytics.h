#pragma once

#include "platform/services/AnalyticsService.h"

// The analytics network in use until one is configured: events go nowhere.
class DiscardingAnalytics : public AnalyticsService {
public:
    void setDeveloperKey(const std::string&) override {}
    void setApplicationId(const std::string&) override {}
    void initialise(const std::string&, const std::string&) override {}
    void sendEvent(const std::string&, const std::map<std::string, std::string>&) override {}
};

#pragma once

#include "platform/AnalyticsSink.h"

#include <map>
#include <string>
#include <vector>

// Keeps every event sent, in order.
class RecordingAnalytics : public AnalyticsSink {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> parameters;
    };
    void sendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        events.push_back({name, parameters});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& event : events) {
            result.push_back(event.name);
        }
        return result;
    }
    std::vector<Event> events;
};

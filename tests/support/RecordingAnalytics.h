/*
 * Stores what the game reports to analytics instead of sending it. Events pile up in order until
 * the test clears them, while the keys and ids keep only the last value set.
 */
#pragma once

#include "platform/services/AnalyticsService.h"

#include <map>
#include <string>
#include <vector>

// Keeps every event sent, in order, and how the network was started.
class RecordingAnalytics : public AnalyticsService {
public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> parameters;
    };
    void setDeveloperKey(const std::string& key) override { developerKey = key; }
    void setApplicationId(const std::string& id) override { applicationId = id; }
    void initialise(const std::string& key, const std::string& receiver) override {
        initialisedWithKey = key;
        callbackReceiver = receiver;
    }
    // Copies the name and parameters, so they can be read after the caller's own are gone.
    void sendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        events.push_back({name, parameters});
    }
    // Gives the names alone, repeats included, for comparing a whole sequence in one step.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& event : events) {
            result.push_back(event.name);
        }
        return result;
    }
    std::vector<Event> events;
    std::string developerKey;
    std::string applicationId;
    std::string initialisedWithKey;
    std::string callbackReceiver;
};

#pragma once

#include <map>
#include <string>

// Receiver of named analytics events with string parameters.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void sendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

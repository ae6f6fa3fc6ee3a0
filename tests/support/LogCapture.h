/*
 * Takes over the log's sink for its own lifetime and offers two ways to search the collected
 * lines.
 */
#pragma once

#include "platform/Log.h"

#include <algorithm>
#include <string>
#include <vector>

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        Log::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { Log::setSink({}); }
    // The sink holds this object's address, and a copy's destructor would remove the sink while
    // the original still needs it.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool has(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    bool hasLineStartingWith(const std::string& prefix) const {
        // Searching backwards from position 0 can only match at the start, so "Signed In" is not
        // found in "LeaderBoard:Signed In", though has() finds it.
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

    std::vector<std::string> lines;
};

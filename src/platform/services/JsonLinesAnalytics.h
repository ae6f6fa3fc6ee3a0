#pragma once

#include "platform/Clock.h"
#include "platform/services/AnalyticsService.h"

#include <filesystem>
#include <fstream>

// A local analytics network: every event becomes one JSON line appended to a file, with the
// UTC time in seconds, the application id, the name and the parameters. Keys are never
// written. Sending never fails towards the game; a file that cannot be written is reported
// once on the console.
class JsonLinesAnalytics : public AnalyticsService {
public:
    JsonLinesAnalytics(std::filesystem::path file, const Clock& clock);

    void setDeveloperKey(const std::string& key) override { developerKey = key; }
    void setApplicationId(const std::string& id) override { applicationId = id; }
    void initialise(const std::string& key, const std::string& receiver) override;
    void sendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

    bool isInitialised() const { return initialised; }
    const std::filesystem::path& file() const { return path; }

private:
    std::filesystem::path path;
    const Clock& clock;
    std::ofstream out;
    std::string developerKey;
    std::string applicationId;
    std::string callbackReceiver;
    bool initialised = false;
    bool reportedFailure = false;
};

/*
 * Appends each analytics event to a file as a line of JSON. The file is opened by the first event,
 * not by the constructor, and then stays open. While it cannot be opened, events are dropped and
 * the next one tries again.
 */
#include "platform/services/JsonLinesAnalytics.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, const Clock& clock)
    : path(std::move(file)), clock(clock) {}

void JsonLinesAnalytics::initialise(const std::string& key, const std::string& receiver) {
    developerKey = key;
    callbackReceiver = receiver;
    initialised = true;
}

void JsonLinesAnalytics::sendEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    if (!out.is_open()) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        out.open(path, std::ios::app);
    }
    if (!out) {
        if (!reportedFailure) {
            Log::notice("Analytics: cannot write " + path.string());
            reportedFailure = true;
        }
        return;
    }
    const nlohmann::json line = {{"time", clock.secondsSince1970()},
                                 {"application", applicationId},
                                 {"event", name},
                                 {"parameters", nlohmann::json(parameters)}};
    // Bytes that are not valid UTF-8 are replaced, since dump() would otherwise throw, and the
    // indent of -1 keeps the object on one line.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
}

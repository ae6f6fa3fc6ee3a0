#include "model/AwayTime.h"

#include <algorithm>

namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;
constexpr std::int64_t day = 24 * hour;

std::string amount(std::int64_t count, const char* unit) { return std::to_string(count) + " " + unit; }

} // namespace

std::string AwayTime::label(std::int64_t secondsAway) {
    const std::int64_t seconds = std::max<std::int64_t>(secondsAway, 0);
    std::string text;
    if (seconds < minute) {
        text = amount(seconds, "s");
    } else if (seconds < hour) {
        text = amount(seconds / minute, "min");
    } else if (seconds < day) {
        text = amount(seconds / hour, "h") + " " + amount(seconds % hour / minute, "min");
    } else {
        text = amount(seconds / day, "d") + " " + amount(seconds % day / hour, "h");
    }
    return "Away " + text;
}

/*
 * Turns a length in seconds into short text by finding the first range it fits and using integer
 * division, which drops the remainder.
 */
#include "model/AwayTime.h"

#include <algorithm>

namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t hour = 60 * minute;
constexpr std::int64_t day = 24 * hour;

std::string amount(std::int64_t count, const char* unit) { return std::to_string(count) + " " + unit; }

} // namespace

std::string AwayTime::label(std::int64_t secondsAway) { return "Away " + span(secondsAway); }

std::string AwayTime::span(std::int64_t length) {
    // A negative length, as after the clock is set back, reads "0 s".
    const std::int64_t seconds = std::max<std::int64_t>(length, 0);
    if (seconds < minute) {
        return amount(seconds, "s");
    }
    if (seconds < hour) {
        return amount(seconds / minute, "min");
    }
    if (seconds < day) {
        // For 11520 seconds, 11520 / 3600 is 3 and the remaining 720 / 60 is 12, giving "3 h 12
        // min".
        return amount(seconds / hour, "h") + " " + amount(seconds % hour / minute, "min");
    }
    return amount(seconds / day, "d") + " " + amount(seconds % day / hour, "h");
}

#pragma once

#include <cstdint>
#include <string>

// How long the player was away, as the Collect overlay says it beside the idle income: seconds
// under a minute, minutes under an hour, hours and minutes under a day, days and hours past one
// ("Away 3 h 12 min"). Whole units, rounded down.
class AwayTime {
public:
    static std::string label(std::int64_t secondsAway);
    // The length alone, in the same units ("3 h 12 min").
    static std::string span(std::int64_t seconds);
};

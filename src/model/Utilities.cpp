#include "model/Utilities.h"

#include "platform/Platform.h"

#include <cmath>
#include <limits>

double Utilities::clampDouble(double num) {
    if (num < maxMoney) {
        return num;
    }
    return maxMoney;
}

std::int32_t Utilities::timeSince1970() {
    const double seconds = std::trunc(Platform::clock().secondsSince1970());
    // Past 2038 the count no longer fits the stored width; hold it at the end of the range.
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    if (!(seconds < highest)) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (seconds < lowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(seconds);
}

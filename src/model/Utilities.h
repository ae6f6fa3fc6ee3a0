#pragma once

#include <cstdint>

// Helpers shared by the whole model.
class Utilities {
public:
    static constexpr double maxMoney = 1.7976931348623157e308;

    // The money ceiling: values at or above the largest finite double, and NaN, become it.
    static double clampDouble(double num);
    // Whole seconds since 1970-01-01 00:00:00 UTC from the platform clock, truncated.
    static std::int32_t timeSince1970();
};

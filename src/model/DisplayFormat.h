#pragma once

#include <cstdint>
#include <string>

// Money and time as the game shows them: three significant digits with a magnitude
// suffix, and clock strings. Reached as class-level functions of Brain.
class DisplayFormat {
public:
    // "$" followed by convertValueToDisplayNoDollar(value).
    static std::string convertValueToDisplay(double value);
    static std::string convertValueToDisplayNoDollar(double value);
    // The older formatter: no prestige shift and at most two-letter suffixes.
    static std::string convertValueToDisplayNoDollarOld(double value);
    static std::string convertValueToDisplayOld(double value);
    // Whole numbers below 1000 without decimals; one decimal with a suffix above.
    static std::string convertValueToDisplayInt(double value);
    static std::string convertValueToDisplayIntOld(double value);
    // Minutes and seconds within the hour, as "02:05".
    static std::string formatTimeShort(float timeInSeconds);
    // Days, hours, minutes and seconds, as "1:02:03:04".
    static std::string formatTime(float timeInSeconds);

    // The value with exactly one decimal: taken to 15 significant digits, then rounded
    // half away from zero ("{0:0.0}"). Always a point as separator.
    static std::string oneDecimal(double value);

    // A value as the main formatter splits it: a mantissa and the count of factors of 1000
    // its suffix stands for, the prestige shift included.
    struct Magnitude {
        double mantissa = 0;
        std::int64_t power = 0;
    };
    static Magnitude magnitudeOf(double value);
    // The same without the prestige shift, as the older formatters leave amounts.
    static Magnitude unshiftedMagnitudeOf(double value);
    // The suffix standing for power factors of 1000: "", "K", "M", "B", "T", "aa", "ab", …
    static std::string suffixOf(std::int64_t power);
};

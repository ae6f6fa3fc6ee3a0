/*
 * Turns amounts and times into display text. An amount is nudged upwards, split into a mantissa
 * and a power of 1000, rounded to hundredths, and then composed with a suffix. The main and older
 * formatters share that path but differ in how they split, in the prestige shift and in the
 * precision of the tenths. withSign wraps them, so the formatters beneath it see negative amounts
 * as positive ones. The main split reads the live prestige level, so the same value can show
 * differently after a prestige.
 */
#include "model/DisplayFormat.h"

#include "model/GameState.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

// Float32 constants widened: they lift values a hair below a round number onto it.
constexpr double valueNudge = 1.0000100135803223;
// Slightly above 100 and 10, so that a decimal tie is pushed upwards before roundHalfEven sees it:
// 12.45 times tenthsScale is about 124.5001 and gives 12.5, where exactly 124.5 would round to the
// even 124.
constexpr double hundredthsScale = 100.00000762939453;
constexpr double tenthsScale = 10.000009536743164;
constexpr float tenthsScaleSingle = 10.00001f;

// The first prestige level with a shift, which is 4 * 17 - 64 = 4 powers; each further level adds
// four more.
constexpr int firstShiftedPrestige = 17;

using Magnitude = DisplayFormat::Magnitude;

enum class Tenths { DoublePrecision, SinglePrecision };
enum class WholeBelowTen { TwoDecimals, OneDecimal };

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Built from floor and fmod, it does
// not depend on the current rounding mode.
template <typename Real>
Real roundHalfEven(Real x) {
    const Real below = std::floor(x);
    const Real fraction = x - below;
    if (fraction > Real(0.5)) {
        return below + Real(1);
    }
    if (fraction == Real(0.5) && std::fmod(below, Real(2)) != Real(0)) {
        return below + Real(1);
    }
    return below;
}

double nudged(double value) {
    const double v = value * valueNudge;
    // An infinite product becomes the largest finite double, which keeps the logarithm finite and
    // lets the loop in scaleByDivision end. NaN passes through.
    return std::isinf(v) ? std::numeric_limits<double>::max() : v;
}

// For 1500000 the nudged value is 1500015, a third of its logarithm is about 2.06, and the result
// is mantissa 1.500015 with power 2. A plain 1000 is nudged above the limit and so becomes 1 with
// power 1.
Magnitude scaleByLogarithmUnshifted(double value) {
    const double m = nudged(value);
    Magnitude scaled{m, 0};
    if (m > 1000) {
        scaled.power = static_cast<std::int64_t>(std::floor(std::log10(m) / 3));
        scaled.mantissa = m / std::pow(1000.0, static_cast<double>(scaled.power));
    }
    return scaled;
}

Magnitude scaleByLogarithm(double value) {
    const double m = nudged(value);
    Magnitude scaled = scaleByLogarithmUnshifted(value);
    const std::int32_t prestigeLevel = GameState::live().prestigeLevel;
    // The test is on the whole nudged amount, and the mantissa is left alone: at prestige 17 an
    // amount of 250 moves from power 0 to 4 and shows as "250T", while 50 stays "50.0".
    if (m > 100 && prestigeLevel >= firstShiftedPrestige) {
        scaled.power += 4 * static_cast<std::int64_t>(prestigeLevel) - 64;
    }
    return scaled;
}

// Splits by repeated division instead of a logarithm, so no prestige level enters into it.
Magnitude scaleByDivision(double value) {
    Magnitude scaled{nudged(value), 0};
    while (scaled.mantissa >= 1000) {
        scaled.mantissa /= 1000;
        ++scaled.power;
    }
    return scaled;
}

// "", "K", "M", "B", "T", then letter codes of growing length: "aa" … "zz", "aaa" … "zzz",
// "aaaa" and onwards.
std::string suffix(std::int64_t power) {
    // The power must not be negative, since it indexes this table directly.
    static constexpr std::array<std::string_view, 5> small{"", "K", "M", "B", "T"};
    if (power < static_cast<std::int64_t>(small.size())) {
        return std::string(small[static_cast<std::size_t>(power)]);
    }
    std::int64_t index = power - static_cast<std::int64_t>(small.size());
    std::size_t length = 2;
    std::int64_t codes = 26 * 26;
    // Skips whole blocks of codes until the index falls within one length. Power 5 has index 0 and
    // gives "aa"; power 681 has index 676, uses up all two-letter codes and gives "aaa".
    while (index >= codes) {
        index -= codes;
        codes *= 26;
        ++length;
    }
    std::string text(length, 'a');
    // Writes the index in base 26 from the last letter back: power 31 has index 26 and gives "ba".
    for (std::size_t position = length; position > 0; --position) {
        text[position - 1] = static_cast<char>('a' + index % 26);
        index /= 26;
    }
    return text;
}

std::string integerText(std::int64_t number) {
    // Wide enough for any 64-bit number with its sign. to_chars writes no terminator, so the
    // length comes from result.ptr.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

// The whole part of a mantissa, which lies between 0 and 1000 or is NaN.
std::string wholeText(double mantissa) {
    // Converting NaN to an integer is undefined, so it has to be caught before the cast.
    if (std::isnan(mantissa)) {
        return "nan";
    }
    return integerText(static_cast<std::int64_t>(mantissa));
}

double hundredths(double mantissa) {
    return roundHalfEven(mantissa * hundredthsScale) / 100;
}

double tenths(double c, Tenths precision) {
    if (precision == Tenths::SinglePrecision) {
        // Narrowing comes before scaling, so the older formatters do this rounding wholly in
        // single precision.
        const float single = static_cast<float>(c);
        return static_cast<double>(roundHalfEven(single * tenthsScaleSingle) / 10.0f);
    }
    return roundHalfEven(c * tenthsScale) / 10;
}

std::string compose(const Magnitude& scaled, Tenths precision, WholeBelowTen wholeBelowTen) {
    // The branches test the rounded value, so 9.999 becomes 10 and shows as "10.0". From 100 up
    // the decimals are cut: 123456 has the rounded mantissa 123.46 and shows as "123K".
    const double c = hundredths(scaled.mantissa);
    const std::string s = suffix(scaled.power);
    if (c >= 100) {
        return wholeText(c) + s;
    }
    if (c >= 10) {
        return DisplayFormat::oneDecimal(tenths(c, precision)) + s;
    }
    // Whole mantissas get a second zero, as in "2.00"; others keep one decimal, so 1.25 shows as
    // "1.3".
    if (wholeBelowTen == WholeBelowTen::TwoDecimals && c == std::trunc(c)) {
        return DisplayFormat::oneDecimal(c) + "0" + s;
    }
    return DisplayFormat::oneDecimal(c) + s;
}

// Negative amounts show as their magnitude with a minus sign, unless that shows as zero.
std::string withSign(double value, std::string (*format)(double)) {
    if (!(value < 0)) {
        return format(value);
    }
    std::string text = format(-value);
    // The check is on the finished text, because -0.001 is below zero but formats as "0.00". NaN
    // never gets here, as it fails the comparison above.
    if (text.find_first_not_of("0.") == std::string::npos) {
        return text;
    }
    return "-" + text;
}

std::string mainText(double value) {
    return compose(scaleByLogarithm(value), Tenths::DoublePrecision, WholeBelowTen::TwoDecimals);
}

std::string oldText(double value) {
    return compose(scaleByDivision(value), Tenths::SinglePrecision, WholeBelowTen::TwoDecimals);
}

std::string intText(double value) {
    const Magnitude scaled = scaleByLogarithm(value);
    // Tested after the prestige shift, so an amount below 1000 can still carry a suffix. Without
    // one, decimals are cut: 12.7 shows as "12".
    if (scaled.power == 0) {
        return wholeText(scaled.mantissa);
    }
    return compose(scaled, Tenths::DoublePrecision, WholeBelowTen::OneDecimal);
}

std::string intOldText(double value) {
    const double m = nudged(value);
    // Compares the nudged value, so 999.995 already counts as 1000 and shows as "1.00K". Larger
    // amounts keep two decimals when whole: 2000 gives "2.00K", against "2.0K" from intText.
    if (m < 1000) {
        return wholeText(m);
    }
    return oldText(value);
}

// Whole seconds, truncated toward zero; negative and NaN times count as zero.
std::int64_t wholeSeconds(float timeInSeconds) {
    constexpr float limit = 9.2233720368547758e18f;  // 2^63
    if (!(timeInSeconds > 0)) {
        return 0;
    }
    // Casting a float of 2^63 or more to a 64-bit integer is undefined, so such times are capped.
    if (timeInSeconds >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return static_cast<std::int64_t>(timeInSeconds);
}

std::string twoDigits(std::int64_t number) {
    std::string text = integerText(number);
    return text.size() == 1 ? "0" + text : text;
}

// Hours are dropped: 3725 seconds give "02:05".
std::string minutesAndSeconds(std::int64_t seconds) {
    return twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

// The digits of a decimal: digits[0] is the leading digit, worth 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The value to 15 significant digits, correctly rounded.
Decimal fifteenDigits(double value) {
    std::array<char, 32> buffer{};
    // One digit before the point and 14 after it make the 15.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::scientific, 14);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    Decimal decimal;
    std::size_t at = 0;
    if (text[at] == '-') {
        decimal.negative = true;
        ++at;
    }
    const std::size_t mark = text.find('e', at);
    for (std::size_t i = at; i < mark; ++i) {
        if (text[i] != '.') {
            decimal.digits.push_back(text[i]);
        }
    }
    std::size_t exponentStart = mark + 1;
    // from_chars accepts a minus sign but rejects a plus, which would leave the exponent at 0.
    if (text[exponentStart] == '+') {
        ++exponentStart;
    }
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), decimal.exponent);
    return decimal;
}

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
    for (std::size_t position = digits.size(); position > 0; --position) {
        if (digits[position - 1] != '9') {
            ++digits[position - 1];
            return;
        }
        digits[position - 1] = '0';
    }
    // Reached when every digit was 9, or the string was empty: "99" becomes "100" and "" becomes
    // "1".
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string DisplayFormat::convertValueToDisplay(double value) {
    return "$" + convertValueToDisplayNoDollar(value);
}

std::string DisplayFormat::convertValueToDisplayNoDollar(double value) {
    return withSign(value, mainText);
}

std::string DisplayFormat::convertValueToDisplayNoDollarOld(double value) {
    return withSign(value, oldText);
}

std::string DisplayFormat::convertValueToDisplayOld(double value) {
    return "$" + convertValueToDisplayNoDollarOld(value);
}

std::string DisplayFormat::convertValueToDisplayInt(double value) {
    return withSign(value, intText);
}

std::string DisplayFormat::convertValueToDisplayIntOld(double value) {
    return withSign(value, intOldText);
}

// A negative value is not split: it fails the size tests and comes back with power 0.
DisplayFormat::Magnitude DisplayFormat::magnitudeOf(double value) { return scaleByLogarithm(value); }

DisplayFormat::Magnitude DisplayFormat::unshiftedMagnitudeOf(double value) { return scaleByLogarithmUnshifted(value); }

std::string DisplayFormat::suffixOf(std::int64_t power) { return suffix(power); }

std::string DisplayFormat::formatTimeShort(float timeInSeconds) {
    return minutesAndSeconds(wholeSeconds(timeInSeconds));
}

std::string DisplayFormat::formatTime(float timeInSeconds) {
    const std::int64_t t = wholeSeconds(timeInSeconds);
    // Days wrap at 1000. For example, 93784 seconds give "1:02:03:04".
    return integerText(t / 86400 % 1000) + ":" + twoDigits(t / 3600 % 24) + ":" + minutesAndSeconds(t);
}

std::string DisplayFormat::oneDecimal(double value) {
    if (!std::isfinite(value)) {
        return value > 0 ? "inf" : value < 0 ? "-inf" : "nan";
    }
    // For 12.345 the digits start 12345 with exponent 1, so three are kept, the next one is 4, and
    // the text is "12.3".
    const Decimal decimal = fifteenDigits(value);
    // Digits worth 10^-1 and more stay; the first digit after them decides the rounding.
    const int kept = decimal.exponent + 2;
    std::string tenthsDigits;
    if (kept > 0) {
        tenthsDigits = decimal.digits.substr(0, static_cast<std::size_t>(kept));
        // Pads large values whose whole part has more than the 15 digits available.
        tenthsDigits.resize(static_cast<std::size_t>(kept), '0');
    }
    // With nothing kept, the leading digit can still round up: 0.05 keeps no digits, its 5 turns
    // the empty string into "1", and the text is "0.1". A negative count means the value is too
    // small to round up.
    if (kept >= 0 && static_cast<std::size_t>(kept) < decimal.digits.size() &&
        decimal.digits[static_cast<std::size_t>(kept)] >= '5') {
        increment(tenthsDigits);
    }
    // Two digits are needed so that one stands before the point.
    if (tenthsDigits.size() < 2) {
        tenthsDigits.insert(0, 2 - tenthsDigits.size(), '0');
    }
    // Drops the minus from values that round to zero, so -0.04 gives "0.0".
    const bool zero = tenthsDigits.find_first_not_of('0') == std::string::npos;
    std::string text = decimal.negative && !zero ? "-" : "";
    text.append(tenthsDigits, 0, tenthsDigits.size() - 1);
    text.push_back('.');
    text.push_back(tenthsDigits.back());
    return text;
}

/*
 * Writes amounts either with the game's suffixes or with a power of ten. DisplayFormat first
 * splits the value into a mantissa and a power of 1000, and writesExponent then decides which form
 * applies. For the exponent form, significandOf rounds to three digits and exponentText places the
 * decimal point. The formatting functions here take the notation as a parameter and do not read
 * the stored choice.
 */
#include "model/NumberNotation.h"

#include "model/DisplayFormat.h"
#include "model/PreferenceKeys.h"
#include "platform/Platform.h"
#include "platform/StoredChoice.h"

#include <array>
#include <cmath>

namespace {

// Must stay in the order of NumberNotation::Choice, since label uses the choice as the index.
constexpr std::array<const char*, NumberNotation::count> labels{"Suffixes", "Scientific", "Engineering"};

// Amounts shown with fewer factors of 1000 than this keep the suffix form in every notation.
constexpr std::int64_t firstPowerInExponents = 2;
// The first power of 1000 whose suffix is a letter code ("aa").
constexpr std::int64_t firstLetterPower = 5;
constexpr int legendEntries = 3;

// Three significant digits and the power of ten of the first one.
struct Significand {
    int digits = 0;  // 100 to 999
    std::int64_t exponent = 0;
};

// A mantissa of 12.34 at power 5 gives digits 123 and exponent 3 * 5 + 1 = 16. The mantissa must
// be positive for the logarithm, which writesExponent ensures.
Significand significandOf(const DisplayFormat::Magnitude& scaled) {
    const int mantissaExponent = static_cast<int>(std::floor(std::log10(scaled.mantissa)));
    Significand s{static_cast<int>(std::lround(scaled.mantissa * std::pow(10.0, 2 - mantissaExponent))),
                  3 * scaled.power + mantissaExponent};
    // Rounding can carry into a fourth digit: 999.6 at power 2 becomes 1000 with exponent 8, put
    // right here to 100 with exponent 9.
    if (s.digits >= 1000) {
        s.digits /= 10;
        ++s.exponent;
    }
    return s;
}

std::string exponentText(const Significand& s, std::int64_t exponent) {
    const std::string digits = std::to_string(s.digits);
    // The given exponent may be up to two below that of the first digit, which leaves one to three
    // digits before the point. Digits 123 with exponent 16 read "1.23e16" for 16 and "12.3e15" for
    // 15.
    const auto wholeDigits = static_cast<std::size_t>(1 + s.exponent - exponent);
    std::string text = digits.substr(0, wholeDigits);
    if (wholeDigits < digits.size()) {
        text += "." + digits.substr(wholeDigits);
    }
    return text + "e" + std::to_string(exponent);
}

bool writesExponent(double value, const DisplayFormat::Magnitude& scaled, NumberNotation::Choice choice) {
    // Zero, negative amounts and mantissas below 1 keep the suffix form, so they never reach the
    // logarithm.
    return choice != NumberNotation::Suffixes && value > 0 && scaled.mantissa >= 1 &&
           scaled.power >= firstPowerInExponents;
}

std::string exponentForm(const DisplayFormat::Magnitude& scaled, NumberNotation::Choice choice) {
    const Significand s = significandOf(scaled);
    // Engineering steps down to a multiple of three, such as 16 to 15.
    const std::int64_t exponent = choice == NumberNotation::Engineering ? s.exponent - s.exponent % 3 : s.exponent;
    return exponentText(s, exponent);
}

}  // namespace

NumberNotation::Choice NumberNotation::stored() {
    return storedChoice(PreferenceKeys::notation, count, Suffixes);
}

void NumberNotation::store(Choice choice) { Platform::preferences().setInt(PreferenceKeys::notation, choice); }

NumberNotation::Choice NumberNotation::next(Choice choice) { return static_cast<Choice>((choice + 1) % count); }

const char* NumberNotation::label(Choice choice) { return labels[static_cast<std::size_t>(choice)]; }

std::string NumberNotation::money(double value, Choice choice) { return "$" + number(value, choice); }

std::string NumberNotation::number(double value, Choice choice) {
    const DisplayFormat::Magnitude scaled = DisplayFormat::magnitudeOf(value);
    if (!writesExponent(value, scaled, choice)) {
        return DisplayFormat::convertValueToDisplayNoDollar(value);
    }
    return exponentForm(scaled, choice);
}

std::string NumberNotation::unshiftedNumber(double value, Choice choice) {
    // The scale and the fallback text both have to be the unshifted ones, or the notations would
    // show different amounts.
    const DisplayFormat::Magnitude scaled = DisplayFormat::unshiftedMagnitudeOf(value);
    if (!writesExponent(value, scaled, choice)) {
        return DisplayFormat::convertValueToDisplayNoDollarOld(value);
    }
    return exponentForm(scaled, choice);
}

bool NumberNotation::showsLetterSuffix(double value) {
    return value > 0 && DisplayFormat::magnitudeOf(value).power >= firstLetterPower;
}

std::string NumberNotation::letterSuffixLegend() {
    std::string line;
    for (std::int64_t power = firstLetterPower; power < firstLetterPower + legendEntries; ++power) {
        line += DisplayFormat::suffixOf(power) + " = 1e" + std::to_string(3 * power) + ", ";
    }
    return line + "\u2026";
}

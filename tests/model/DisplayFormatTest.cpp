/*
 * Pins the text made from amounts and times. An amount is scaled by powers of a thousand, rounded
 * to a few digits and given a suffix, and the current formatters also shift that suffix by the
 * prestige level in SaveData, which the ones ending in Old ignore. Tests therefore set the
 * prestige level before formatting, in a session that the fixture creates for each test. The time
 * and one-decimal tests need no such state and run without a session.
 */
#include "session/GameSession.h"
#include "model/DisplayFormat.h"

#include "persistence/SaveData.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace {

// The largest double is about 179 * 1000^102. Powers 1 to 4 show as K, M, B and T and power 5 as
// aa, so power 102 is 97 places further: 97 = 3 * 26 + 19 gives d and t.
constexpr double maxDouble = std::numeric_limits<double>::max();
constexpr double infinity = std::numeric_limits<double>::infinity();

struct ValueCase {
    double value;
    const char* text;
};

struct PrestigeCase {
    int prestigeLevel;
    double value;
    const char* text;
};

class DisplayFormatTest : public ::testing::Test {
protected:
    GameSession session;
};

// Takes the formatter as a function pointer, so one table can be run through several of them.
void expectTexts(const std::vector<ValueCase>& cases, std::string (*format)(double)) {
    for (const ValueCase& c : cases) {
        EXPECT_EQ(format(c.value), c.text) << "value " << c.value;
    }
}

// Whole values are padded to three digits, others get one decimal below a hundred. Rounding goes
// through hundredths first: 12.345 becomes 12.35 and then 12.4, where a single rounding would give
// 12.3. Infinity is held at the largest double.
TEST_F(DisplayFormatTest, MainFormatterShowsThreeDigitsAndASuffix) {
    const std::vector<ValueCase> cases{
        {0, "0.00"},         {5, "5.00"},          {7.5, "7.5"},        {2.051, "2.1"},
        {12.345, "12.4"},    {200, "200"},         {999.999, "1.00K"},  {1234, "1.2K"},
        {12345, "12.4K"},    {123456, "123K"},     {1e6, "1.00M"},      {1.5e9, "1.5B"},
        {1e15, "1.00aa"},    {2.5e16, "25.0aa"},   {1e18, "1.00ab"},    {1e93, "1.00ba"},
        {maxDouble, "179dt"}, {infinity, "179dt"},
    };
    expectTexts(cases, DisplayFormat::convertValueToDisplayNoDollar);
    for (const ValueCase& c : cases) {
        EXPECT_EQ(DisplayFormat::convertValueToDisplay(c.value), std::string("$") + c.text)
            << "value " << c.value;
    }
}

// The tie has to go to the even neighbour: 4.5 becomes 4, so 0.04 shows as 0.0, while rounding up
// would make 0.05 and show 0.1.
TEST_F(DisplayFormatTest, ExactHalfHundredthsRoundToEven) {
    // Each value times the nudge and the hundredths scale is exactly 4.5, 14.5 or 15.5.
    expectTexts({{0.044999545960204779, "0.0"}, {0.14499853698288209, "0.1"}, {0.15499843608514982, "0.2"}},
                DisplayFormat::convertValueToDisplayNoDollar);
}

TEST_F(DisplayFormatTest, EveryPowerOfAThousandShowsAsOneWithItsOwnSuffix) {
    // The logarithmic scaling must agree with plain repeated division at the exact powers.
    std::string previous;
    // Power 102 is the last one that fits, as 1000^103 overflows a double.
    for (int power = 1; power <= 102; ++power) {
        const double value = std::pow(1000.0, power);
        const std::string text = DisplayFormat::convertValueToDisplayNoDollar(value);
        // A logarithm coming out just below a whole number would select the power beneath and show
        // a thousand of the smaller unit.
        EXPECT_EQ(text.substr(0, 4), "1.00") << "power " << power;
        EXPECT_EQ(text, DisplayFormat::convertValueToDisplayNoDollarOld(value)) << "power " << power;
        EXPECT_NE(text, previous) << "power " << power;
        previous = text;
    }
}

TEST_F(DisplayFormatTest, LatePrestigeLevelsShiftTheSuffix) {
    // For prestige 20 the shift is 4 * 20 - 64 = 16. Added to power 2 of 5e6 it gives power 18,
    // the fourteenth suffix from aa on, which is an.
    const std::vector<PrestigeCase> cases{
        {17, 500, "500T"},
        {20, 5e6, "5.00an"},
        {16, 500, "500"},    // below the first shifted level
        {17, 50, "50.0"},    // amounts up to 100 are not shifted
        {4554, maxDouble, "179zzx"},  // the highest power the game reaches
    };
    for (const PrestigeCase& c : cases) {
        SaveData::gameState().prestigeLevel = c.prestigeLevel;
        EXPECT_EQ(DisplayFormat::convertValueToDisplayNoDollar(c.value), c.text)
            << "prestige " << c.prestigeLevel << ", value " << c.value;
    }
}

// There are 26 * 26 = 676 two-letter suffixes, covering powers 5 to 680, and 17576 three-letter
// ones, covering 681 to 18256. The cases stand on both sides of each border.
TEST_F(DisplayFormatTest, SuffixesRunThroughOneTwoAndThreeLetters) {
    // At prestige L the shift is 4L - 64; 500 has power 0, 5000 power 1, 5e6 power 2, 5e9 power 3.
    const std::vector<PrestigeCase> cases{
        {17, 500, "500T"},          // power 4
        {17, 5000, "5.00aa"},       // power 5
        {23, 5e6, "5.00az"},        // power 30
        {23, 5e9, "5.00ba"},        // power 31
        {186, 500, "500zz"},        // power 680
        {186, 5000, "5.00aaa"},     // power 681
        {4580, 500, "500zzz"},      // power 18256
        {4580, 5000, "5.00aaaa"},   // past the three-letter range, a fourth letter follows
    };
    for (const PrestigeCase& c : cases) {
        SaveData::gameState().prestigeLevel = c.prestigeLevel;
        EXPECT_EQ(DisplayFormat::convertValueToDisplayNoDollar(c.value), c.text)
            << "prestige " << c.prestigeLevel << ", value " << c.value;
    }
}

TEST_F(DisplayFormatTest, TheLargestPrestigeLevelGivesALetterSuffix) {
    // Four times this level no longer fits in 32 bits, so the shift has to be computed in a wider
    // type.
    SaveData::gameState().prestigeLevel = std::numeric_limits<std::int32_t>::max();
    const std::string text = DisplayFormat::convertValueToDisplayNoDollar(maxDouble);
    ASSERT_GT(text.size(), 3u);
    EXPECT_EQ(text.substr(0, 3), "179");
    // Searching from position 3 skips the digits; npos means that only lowercase letters follow.
    EXPECT_EQ(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", 3), std::string::npos) << text;
}

TEST_F(DisplayFormatTest, OlderFormatterIgnoresPrestige) {
    const std::vector<ValueCase> cases{
        {9.8, "9.8"}, {12.68, "12.7"}, {1234, "1.2K"}, {5, "5.00"}, {1000, "1.00K"}, {maxDouble, "179dt"},
    };
    // At this level the current formatter shows 5e6 as 5.00an, so the plain M below proves that no
    // shift was applied.
    SaveData::gameState().prestigeLevel = 20;
    expectTexts(cases, DisplayFormat::convertValueToDisplayNoDollarOld);
    EXPECT_EQ(DisplayFormat::convertValueToDisplayNoDollarOld(5e6), "5.00M");
    EXPECT_EQ(DisplayFormat::convertValueToDisplayOld(12.68), "$12.7");
}

TEST_F(DisplayFormatTest, IntegerFormattersDropDecimalsBelowAThousand) {
    // Below a thousand the fraction is cut, not rounded, so 7.9 gives 7. The current formatter
    // already lifts 999.99 to 1.0K, while the older one keeps 999.5 at 999.
    expectTexts({{0, "0"}, {25, "25"}, {7.9, "7"}, {999.99, "1.0K"}, {5000, "5.0K"}, {1e6, "1.0M"},
                 {123456, "123K"}, {maxDouble, "179dt"}},
                DisplayFormat::convertValueToDisplayInt);
    expectTexts({{5000, "5.00K"}, {500, "500"}, {999.5, "999"}, {1e6, "1.00M"}},
                DisplayFormat::convertValueToDisplayIntOld);
}

TEST_F(DisplayFormatTest, IntegerFormatterFollowsThePrestigeShift) {
    SaveData::gameState().prestigeLevel = 17;
    EXPECT_EQ(DisplayFormat::convertValueToDisplayInt(500), "500T");
    EXPECT_EQ(DisplayFormat::convertValueToDisplayIntOld(500), "500");
}

TEST_F(DisplayFormatTest, NegativeAmountsShowTheirMagnitudeWithAMinus) {
    // The minus is dropped when the shown digits are all zero, as for -0.001 and negative zero.
    expectTexts({{-1234, "-1.2K"}, {-5, "-5.00"}, {-infinity, "-179dt"}, {-0.001, "0.00"}, {-0.0, "0.00"}},
                DisplayFormat::convertValueToDisplayNoDollar);
    // The minus stands after the dollar sign, because the sign is put in front of the finished
    // number.
    EXPECT_EQ(DisplayFormat::convertValueToDisplay(-1e6), "$-1.00M");
    EXPECT_EQ(DisplayFormat::convertValueToDisplayInt(-25), "-25");
    EXPECT_EQ(DisplayFormat::convertValueToDisplayIntOld(-0.0), "0");
    EXPECT_EQ(DisplayFormat::convertValueToDisplayNoDollarOld(-9.8), "-9.8");
}

// Whole hours are dropped: 3725 seconds are 1 h 2 min 5 s and show as 02:05. Fractions are cut,
// and negative or NaN input shows as zero.
TEST(DisplayFormatTime, ShortTimeShowsMinutesWithinTheHour) {
    const std::vector<std::pair<float, const char*>> cases{
        {5, "00:05"}, {125, "02:05"}, {3599, "59:59"}, {3725, "02:05"}, {59.9f, "00:59"},
        {-5, "00:00"}, {std::nanf(""), "00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(DisplayFormat::formatTimeShort(seconds), text) << "seconds " << seconds;
    }
}

// Days show only their last three digits, so 1234 becomes 234. The largest float is held at 2^63 -
// 1 seconds, which is 106751991167300 days and 15:30:07, hence the 300 in front.
TEST(DisplayFormatTime, LongTimeShowsDaysHoursMinutesAndSeconds) {
    const std::vector<std::pair<float, const char*>> cases{
        {59, "0:00:00:59"},          {7200, "0:02:00:00"},   {93784, "1:02:03:04"},
        {86400.0f * 1234 + 3600, "234:01:00:00"},            {-1, "0:00:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(DisplayFormat::formatTime(seconds), text) << "seconds " << seconds;
    }
    // Times beyond the 64-bit range hold at its end.
    EXPECT_EQ(DisplayFormat::formatTime(std::numeric_limits<float>::max()), "300:15:30:07");
}

// The value is first taken to fifteen significant digits. The double nearest 2.05 lies slightly
// below it and would round to 2.0 directly, but at fifteen digits it is 2.05 again and goes up to
// 2.1.
TEST(DisplayFormatOneDecimal, RoundsFifteenDigitsHalfAwayFromZero) {
    const std::vector<ValueCase> cases{
        {2.05, "2.1"},      {7.5, "7.5"},     {5, "5.0"},        {0.04, "0.0"},
        {0.05, "0.1"},      {0.95, "1.0"},    {1.45, "1.5"},     {99.96, "100.0"},
        {0, "0.0"},         {1e-300, "0.0"},  {12.699999809265137, "12.7"},
        {123456789.25, "123456789.3"},        {1e20, "100000000000000000000.0"},
        {-2.05, "-2.1"},    {-0.04, "0.0"},   {-0.05, "-0.1"},   {-0.0, "0.0"},
        {infinity, "inf"},  {-infinity, "-inf"}, {std::nan(""), "nan"},
    };
    expectTexts(cases, DisplayFormat::oneDecimal);
    const std::string largest = DisplayFormat::oneDecimal(maxDouble);
    // Fifteen significant digits followed by 294 zeros fill the 309 digits before the point.
    EXPECT_EQ(largest, "179769313486232" + std::string(294, '0') + ".0");
}

class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit, sets groups of three.
    std::string do_grouping() const override { return "\3"; }
};

// Installs a comma-decimal C++ locale, and a German C locale where one is installed.
class CommaLocale {
public:
    // The new locale owns the facet and deletes it. The call returns the former global locale,
    // which is kept for the destructor.
    CommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals))) {
        // If this locale is not installed, the call changes nothing and the test covers just the
        // C++ locale.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~CommaLocale() {
        std::locale::global(previous_);
        std::setlocale(LC_ALL, "C");
    }
    // A copy would restore the global locale a second time when destroyed.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

private:
    std::locale previous_;
};

TEST_F(DisplayFormatTest, SeparatorIsAPointWhateverTheLocale) {
    // It needs a name to live until the end of the test; a temporary would restore the old locale
    // before the first check.
    const CommaLocale comma;
    EXPECT_EQ(DisplayFormat::convertValueToDisplay(1234), "$1.2K");
    EXPECT_EQ(DisplayFormat::convertValueToDisplay(2.5e16), "$25.0aa");
    EXPECT_EQ(DisplayFormat::convertValueToDisplay(123456), "$123K");
    EXPECT_EQ(DisplayFormat::convertValueToDisplayNoDollarOld(12.68), "12.7");
    EXPECT_EQ(DisplayFormat::convertValueToDisplayInt(5000), "5.0K");
    EXPECT_EQ(DisplayFormat::oneDecimal(1234567.25), "1234567.3");
    EXPECT_EQ(DisplayFormat::formatTime(93784), "1:02:03:04");
}

}  // namespace

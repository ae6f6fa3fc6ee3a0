#pragma once

#include <cstdint>
#include <string>

// How money read-outs write large amounts, as the player chose in the settings tab and the
// preferences keep: the game's own suffixes (the default, exactly as DisplayFormat writes them),
// scientific ("1.23e15") or engineering ("12.3e15", exponents in steps of three). Amounts shown
// below a million read the same in every notation.
class NumberNotation {
public:
    enum Choice { Suffixes = 0, Scientific = 1, Engineering = 2, count = 3 };

    // The stored choice; a value that names none reads as the default.
    static Choice stored();
    static void store(Choice choice);
    // The choice after this one, round the cycle the settings cell steps through.
    static Choice next(Choice choice);
    // The choice as the settings cell shows it.
    static const char* label(Choice choice);

    // "$" followed by number(value, choice).
    static std::string money(double value, Choice choice);
    static std::string money(double value) { return money(value, stored()); }
    // The amount without a currency sign.
    static std::string number(double value, Choice choice);
    // The amount without a currency sign and without the prestige shift, for the read-outs that
    // the older formatters write in the game's own suffixes.
    static std::string unshiftedNumber(double value, Choice choice);

    // Whether the suffix of the main formatter's text for value is one of the letter codes past "T".
    static bool showsLetterSuffix(double value);
    // One line saying what the first letter codes stand for: "aa = 1e15, ab = 1e18, ac = 1e21, …".
    static std::string letterSuffixLegend();
};

/*
 * Checks the text form of a map from names to integers: a fixed first line, then one line per key,
 * sorted, with the key, a space and the value. What format writes, parse must read back unchanged,
 * and parse must refuse other spellings with an error text and no values.
 */
#include "platform/KeyValueText.h"

#include <gtest/gtest.h>

#include <limits>

TEST(KeyValueText, FormatsOneSortedLinePerKeyAndParsesItBack) {
    // The names hold a space, a percent sign, a zero byte, a line break and a byte beyond ASCII,
    // which must be escaped so that lines and fields stay apart. The "=" has no role in the format
    // and stays as it is. The values include both ends of int.
    const KeyValueText::Values values = {{"hasShownConsent", 1},
                                         {"adConsent", 0},
                                         {"with space=and%", -7},
                                         {std::string("nul\0\n\xff", 6), std::numeric_limits<int>::min()},
                                         {"max", std::numeric_limits<int>::max()}};
    const std::string text = KeyValueText::format(values);
    EXPECT_EQ(text, "pelletworks-preferences 1\n"
                    "adConsent 0\n"
                    "hasShownConsent 1\n"
                    "max 2147483647\n"
                    "nul%00%0A%FF -2147483648\n"
                    "with%20space=and%25 -7\n");
    const KeyValueText::Parsed parsed = KeyValueText::parse(text);
    ASSERT_TRUE(parsed.values) << parsed.error;
    EXPECT_EQ(*parsed.values, values);
    // The first line alone is a valid file with no keys.
    EXPECT_EQ(KeyValueText::parse("pelletworks-preferences 1\n").values, KeyValueText::Values{});
}

TEST(KeyValueText, RejectsAnythingButItsOwnForm) {
    // These cover a different first line, missing or foreign line ends, empty lines, missing or
    // extra fields, other spellings of a number, a value one above the largest int, broken
    // escapes, a raw byte beyond ASCII and a repeated key.
    const char* const damaged[] = {
        "",
        "pelletworks-preferences 2\n",
        "pelletworks-preferences 1",
        "pelletworks-preferences 1\nkey 1",
        "pelletworks-preferences 1\r\nkey 1\r\n",
        "pelletworks-preferences 1\n\n",
        "pelletworks-preferences 1\nkey\n",
        "pelletworks-preferences 1\n 1\n",
        "pelletworks-preferences 1\nkey  1\n",
        "pelletworks-preferences 1\nkey 1 \n",
        "pelletworks-preferences 1\nkey +1\n",
        "pelletworks-preferences 1\nkey 01\n",
        "pelletworks-preferences 1\nkey -0\n",
        "pelletworks-preferences 1\nkey 2147483648\n",
        "pelletworks-preferences 1\nkey 1x\n",
        "pelletworks-preferences 1\nke%2 1\n",
        "pelletworks-preferences 1\nke%zz 1\n",
        "pelletworks-preferences 1\nk\xe9y 1\n",
        "pelletworks-preferences 1\nkey 1\nkey 2\n",
    };
    for (const char* text : damaged) {
        const KeyValueText::Parsed parsed = KeyValueText::parse(text);
        EXPECT_FALSE(parsed.values) << text;
        EXPECT_FALSE(parsed.error.empty()) << text;
    }
}

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The text form of the key-value store: a header line "pelletworks-preferences 1", then one line
// per key in byte order, "<key> <value>\n". Key bytes outside '!'..'~', and '%', are written as %XX
// (upper-case hex); a value is a decimal int in its shortest form.
class KeyValueText {
public:
    using Values = std::map<std::string, int>;

    struct Parsed {
        std::optional<Values> values;
        std::string error;
    };

    static constexpr std::string_view header = "pelletworks-preferences 1";

    static std::string format(const Values& values);
    // The values of text, or no values and what is wrong with it; accepts nothing but the form above.
    static Parsed parse(std::string_view text);
};

/*
 * Converts a map of integers to text and back. Keys go out through escapeKey and come in through
 * unescapeKey; because the escape covers spaces and line ends, parse can split at the first
 * newline and the first space. One flaw rejects the whole text: parse then returns no values, only
 * a message with the line number.
 */
#include "platform/KeyValueText.h"

#include <charconv>

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

bool writtenAsIs(unsigned char byte) { return byte >= '!' && byte <= '~' && byte != '%'; }

std::string escapeKey(std::string_view key) {
    std::string escaped;
    for (const char character : key) {
        const auto byte = static_cast<unsigned char>(character);
        if (writtenAsIs(byte)) {
            escaped += character;
        } else {
            escaped += '%';
            // High half first: a space, 0x20, becomes %20.
            escaped += hexDigits[byte >> 4];
            escaped += hexDigits[byte & 0xF];
        }
    }
    return escaped;
}

// Knows the upper-case digits only, so 'a' gives -1 and unescapeKey refuses the escape.
int hexValue(char digit) {
    for (int value = 0; value < 16; ++value) {
        if (hexDigits[value] == digit) {
            return value;
        }
    }
    return -1;
}

std::optional<std::string> unescapeKey(std::string_view escaped) {
    std::string key;
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        const auto byte = static_cast<unsigned char>(escaped[at]);
        if (writtenAsIs(byte)) {
            key += escaped[at];
            continue;
        }
        // Two digits must follow the '%': in "A%4" it stands at 1, and 1 + 2 reaches the size 3,
        // so the key is refused.
        if (byte != '%' || at + 2 >= escaped.size()) {
            return std::nullopt;
        }
        const int high = hexValue(escaped[at + 1]);
        const int low = hexValue(escaped[at + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        key += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return key;
}

std::optional<int> parseValue(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars alone would take "007" and "-0"; writing the number back and comparing lets only
    // the shortest form through. Leftover text, as in "12x", and numbers outside int fail as well.
    if (error != std::errc{} || end != text.data() + text.size() || std::to_string(value) != text) {
        return std::nullopt;
    }
    return value;
}

KeyValueText::Parsed damaged(std::size_t line, const std::string& what) {
    return {std::nullopt, "line " + std::to_string(line) + ": " + what};
}

} // namespace

std::string KeyValueText::format(const Values& values) {
    std::string text{header};
    text += '\n';
    for (const auto& [key, value] : values) {
        text += escapeKey(key) + ' ' + std::to_string(value) + '\n';
    }
    return text;
}

KeyValueText::Parsed KeyValueText::parse(std::string_view text) {
    Values values;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos) {
            // The last line needs its newline too, so a text cut off in mid-line is noticed.
            return damaged(lineNumber, "no line end");
        }
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline + 1);
        if (lineNumber == 1) {
            if (line != header) {
                return damaged(lineNumber, "not a preferences header");
            }
            continue;
        }
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) {
            return damaged(lineNumber, "no space between key and value");
        }
        const std::optional<std::string> key = unescapeKey(line.substr(0, space));
        // Everything after the first space must be the number, so a second space makes the value
        // bad.
        const std::optional<int> value = parseValue(line.substr(space + 1));
        if (!key || key->empty()) {
            return damaged(lineNumber, "bad key");
        }
        if (!value) {
            return damaged(lineNumber, "bad value");
        }
        // emplace leaves an existing entry alone and reports it, which is how a repeated key
        // shows.
        if (!values.emplace(*key, *value).second) {
            return damaged(lineNumber, "key repeated");
        }
    }
    // The loop never ran, so there was no header; a header alone is a valid empty map.
    if (lineNumber == 0) {
        return damaged(1, "empty file");
    }
    return {std::move(values), {}};
}

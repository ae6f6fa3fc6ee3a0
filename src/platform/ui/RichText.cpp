/*
 * Turns label markup into lines of coloured runs. The parser walks the text once: plain characters
 * gather in the builder's pending text, and a line break or colour tag first flushes that text
 * into the current line under the colour that held while it was read. Open colour tags form a
 * stack with the base colour at the bottom. Flushing before any change of line or colour is what
 * ties text to the right run, so new kinds of tag need the same step.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace {

// Names are matched exactly, in lower case, so "White" finds nothing. Both spellings of grey are
// listed.
constexpr std::array<std::pair<std::string_view, Color>, 10> namedColors{{
    {"black", Color::fromBytes(0, 0, 0, 255)},
    {"blue", Color::fromBytes(0, 0, 255, 255)},
    {"green", Color::fromBytes(0, 255, 0, 255)},
    {"grey", Color::fromBytes(128, 128, 128, 255)},
    {"gray", Color::fromBytes(128, 128, 128, 255)},
    {"orange", Color::fromBytes(255, 128, 0, 255)},
    {"purple", Color::fromBytes(160, 32, 240, 255)},
    {"red", Color::fromBytes(255, 0, 0, 255)},
    {"white", Color::fromBytes(255, 255, 255, 255)},
    {"yellow", Color::fromBytes(255, 255, 0, 255)},
}};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Empty input passes the digit check, since all_of holds for an empty range, and is turned away by
// the length check below.
std::optional<Color> parseHex(std::string_view digits) {
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return hexDigit(c) >= 0; })) {
        return std::nullopt;
    }
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    const bool longForm = digits.size() == 6 || digits.size() == 8;
    if (!shortForm && !longForm) {
        return std::nullopt;
    }
    const std::size_t width = shortForm ? 1 : 2;
    // Alpha starts opaque, so the forms with three or six digits leave it at 255.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * width < digits.size(); ++i) {
        // A short digit stands for itself doubled: "F80" gives 15 * 16 + 15 = 255, 8 * 16 + 8 =
        // 136 and 0, the same as "FF8800".
        const int high = hexDigit(digits[i * width]);
        const int low = shortForm ? high : hexDigit(digits[i * width + 1]);
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color::fromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::string_view unquoted(std::string_view value) {
    // The size check keeps a lone quote mark from counting as both its own start and end.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Collects runs and lines while the markup is read.
class Builder {
public:
    explicit Builder(Color base) : colors{base} {}

    void text(std::string_view piece) { pending += piece; }
    void lineBreak() {
        flush();
        lines.emplace_back();
    }
    void pushColor(Color color) {
        flush();
        colors.push_back(color);
    }
    void popColor() {
        flush();
        // The base colour stays on the stack, so a stray closing tag does nothing and
        // colors.back() is valid at each flush.
        if (colors.size() > 1) {
            colors.pop_back();
        }
    }
    std::vector<TextLine> finish() {
        flush();
        return std::move(lines);
    }

private:
    void flush() {
        if (pending.empty()) {
            return;
        }
        std::vector<TextRun>& runs = lines.back().runs;
        // Text of the same colour joins the run before it, so "a<color=red></color>b" comes out as
        // the single run "ab".
        if (!runs.empty() && runs.back().color == colors.back()) {
            runs.back().text += pending;
        } else {
            runs.push_back({std::move(pending), colors.back()});
        }
        // A moved-from string has no promised content, so it is emptied before more text is added.
        pending.clear();
    }

    // Starts with one line, so lines.back() exists from the first flush and empty text yields one
    // empty line.
    std::vector<TextLine> lines{TextLine{}};
    std::vector<Color> colors;
    std::string pending;
};

// Applies the tag between the angle brackets; false when it is not one the markup knows.
bool applyTag(std::string_view tag, Builder& builder) {
    if (tag == "/color") {
        builder.popColor();
        return true;
    }
    if (tag == "br") {
        builder.lineBreak();
        return true;
    }
    constexpr std::string_view colorTag = "color=";
    // A colour value that cannot be read falls through to false, which leaves the whole tag
    // visible as text.
    if (tag.starts_with(colorTag)) {
        if (const std::optional<Color> color = RichText::parseColor(tag.substr(colorTag.size()))) {
            builder.pushColor(*color);
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<Color> RichText::parseColor(std::string_view value) {
    const std::string_view bare = unquoted(value);
    if (bare.starts_with('#')) {
        return parseHex(bare.substr(1));
    }
    for (const auto& [name, color] : namedColors) {
        if (name == bare) {
            return color;
        }
    }
    return std::nullopt;
}

std::vector<TextLine> RichText::parse(std::string_view text, Color baseColor) {
    Builder builder(baseColor);
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            builder.lineBreak();
            ++i;
            continue;
        }
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c == '<') {
            const std::size_t close = text.find('>', i + 1);
            // When the tag is refused, only the "<" is taken as text and reading goes on right
            // after it. In "a < b<br>" the first try sees " b<br" and fails, yet the real tag is
            // still found later.
            if (close != std::string_view::npos && applyTag(text.substr(i + 1, close - i - 1), builder)) {
                i = close + 1;
                continue;
            }
        }
        builder.text(text.substr(i, 1));
        ++i;
    }
    return builder.finish();
}

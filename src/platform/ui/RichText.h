#pragma once

#include "platform/math/Color.h"
#include "platform/ui/TextLine.h"

#include <optional>
#include <string_view>
#include <vector>

// Label markup: text with colour tags and line breaks.
//   <color="white">, <color=white>   a named colour: black, blue, green, grey, orange, purple,
//                                    red, white, yellow
//   <color=#RGB>, <color=#RGBA>, <color=#RRGGBB>, <color=#RRGGBBAA>
//   </color>                         back to the colour before the matching tag
//   a line feed or <br>              a new line
// A tag the markup does not know is shown as the text it is.
class RichText {
public:
    // The lines of text, each split into runs of one colour; text outside colour tags takes
    // baseColor. Empty runs are left out; an empty line has no runs.
    static std::vector<TextLine> parse(std::string_view text, Color baseColor);
    // The colour a tag value names ("white", "#FFA800"), quoted or not; none when it names none.
    static std::optional<Color> parseColor(std::string_view value);
};

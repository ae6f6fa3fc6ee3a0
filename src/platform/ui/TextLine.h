#pragma once

#include "platform/ui/TextRun.h"

#include <vector>

// One line of a label: its runs from left to right.
struct TextLine {
    std::vector<TextRun> runs;

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

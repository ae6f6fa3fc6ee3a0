#pragma once

#include "platform/math/Color.h"

#include <string>

// A stretch of label text drawn in one colour.
struct TextRun {
    std::string text;
    Color color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

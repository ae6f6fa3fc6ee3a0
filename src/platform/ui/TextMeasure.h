#pragma once

#include <string>

// Widths and line heights of text at a font size in pixels.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int textWidth(const std::string& text, int pixelSize) = 0;
    virtual int lineHeight(int pixelSize) = 0;
};

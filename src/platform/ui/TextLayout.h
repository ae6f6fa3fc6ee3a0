#pragma once

#include "platform/ui/HorizontalAlignment.h"
#include "platform/ui/PlacedRun.h"
#include "platform/ui/TextLine.h"

#include <optional>
#include <vector>

class TextMeasure;

// Lines of coloured runs measured and placed as a block of text: wrapped at spaces to a
// width when asked, each line aligned within the block's width.
class TextLayout {
public:
    struct Settings {
        // In canvas units; the font is used at fontSize × scaleFactor pixels, rounded.
        float fontSize = 36.0f;
        float scaleFactor = 1.0f;
        HorizontalAlignment alignment = HorizontalAlignment::Left;
        // Lines longer than this, in canvas units, break at their last space that fits.
        std::optional<float> wrapWidth;
    };

    static TextLayout build(const std::vector<TextLine>& lines, const Settings& settings, TextMeasure& measure);

    const std::vector<PlacedRun>& runs() const { return runs_; }
    // The widest line, in canvas units.
    float width() const { return width_; }
    float height() const { return height_; }
    int lineCount() const { return lineCount_; }
    // The font size in pixels the runs were measured at.
    int pixelSize() const { return pixelSize_; }

private:
    std::vector<PlacedRun> runs_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    int lineCount_ = 0;
    int pixelSize_ = 0;
};

/*
 * Breaks lines of runs to a width and places each run in a block of text. Measuring and wrapping
 * are done in whole pixels at the scaled font size, and the results are divided by the scale to
 * get canvas units. The line breaker first turns each markup line into one or more measured lines.
 * The widest of these sets the block's width, which must be known before the lines can be aligned,
 * so placing is a second pass.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace {

// A line being measured: runs in pixels from the line's start.
struct MeasuredLine {
    // Runs and widths run in parallel, and width is the sum of widths; remeasureLast keeps this
    // true after each change of text.
    std::vector<TextRun> runs;
    std::vector<int> widths;
    int width = 0;
};

// Fills the last line of its list piece by piece and opens a new one when a word no longer fits.
// Text is added only at the end, so the last run is the only one to measure again.
class LineBreaker {
public:
    LineBreaker(TextMeasure& measure, int pixelSize, std::optional<int> wrapPixels)
        : measure(measure), pixelSize(pixelSize), wrapPixels(wrapPixels) {}

    // Adds a line of the markup, which may become several lines when it wraps.
    void add(const TextLine& line) {
        // Opened even for a line without runs, so blank lines keep their height in the block.
        lines.emplace_back();
        for (const TextRun& run : line.runs) {
            if (!wrapPixels) {
                append(run);
                continue;
            }
            for (const TextRun& word : words(run)) {
                // The first word goes in whatever its width, so a word wider than the limit
                // overflows on a line of its own and leaves no empty line before it. lineWidthWith
                // also needs a run to be there.
                if (!lines.back().runs.empty() && lineWidthWith(word) > *wrapPixels) {
                    // Spaces at the break would otherwise count in the line's width and shift
                    // centred or right-aligned text.
                    trimTrailingSpaces(lines.back());
                    lines.emplace_back();
                }
                append(word);
            }
        }
    }

    std::vector<MeasuredLine> finish() { return std::move(lines); }

private:
    // Pieces of a run that each end after their spaces.
    static std::vector<TextRun> words(const TextRun& run) {
        // "ab  cd" gives "ab  " and "cd"; put together again, the pieces are the run unchanged.
        std::vector<TextRun> pieces;
        std::size_t start = 0;
        while (start < run.text.size()) {
            std::size_t end = run.text.find(' ', start);
            end = end == std::string::npos ? run.text.size() : run.text.find_first_not_of(' ', end);
            end = end == std::string::npos ? run.text.size() : end;
            pieces.push_back({run.text.substr(start, end - start), run.color});
            start = end;
        }
        return pieces;
    }

    int lineWidthWith(const TextRun& word) {
        const MeasuredLine& line = lines.back();
        std::string tail = word.text;
        // Trailing spaces do not decide whether a word fits. For a piece of spaces alone, npos + 1
        // wraps to 0 and the whole tail is erased.
        tail.erase(tail.find_last_not_of(' ') + 1);
        if (line.runs.back().color == word.color) {
            // Text of one colour is measured joined, as append will store it, because kerning can
            // make the joined width differ from the sum of the parts.
            return line.width - line.widths.back() + measure.textWidth(line.runs.back().text + tail, pixelSize);
        }
        return line.width + measure.textWidth(tail, pixelSize);
    }

    // Adds text to the line's last run when it has the same colour, else as a new run.
    void append(const TextRun& piece) {
        MeasuredLine& line = lines.back();
        if (!line.runs.empty() && line.runs.back().color == piece.color) {
            line.runs.back().text += piece.text;
            remeasureLast(line);
            return;
        }
        line.runs.push_back(piece);
        // The zero gives remeasureLast an old width to subtract for the new run.
        line.widths.push_back(0);
        remeasureLast(line);
    }

    void remeasureLast(MeasuredLine& line) {
        const int fresh = measure.textWidth(line.runs.back().text, pixelSize);
        // Swaps the last run's old width for the new: a line of 50 whose last run grows from 20 to
        // 30 becomes 60.
        line.width += fresh - line.widths.back();
        line.widths.back() = fresh;
    }

    void trimTrailingSpaces(MeasuredLine& line) {
        std::string& text = line.runs.back().text;
        text.erase(text.find_last_not_of(' ') + 1);
        remeasureLast(line);
    }

    TextMeasure& measure;
    int pixelSize;
    std::optional<int> wrapPixels;
    std::vector<MeasuredLine> lines;
};

float alignedStart(HorizontalAlignment alignment, float blockWidth, float lineWidth) {
    switch (alignment) {
    case HorizontalAlignment::Center:
        // In a block of 100, a line of 60 starts at 20 when centred and at 40 when right-aligned.
        return (blockWidth - lineWidth) * 0.5f;
    case HorizontalAlignment::Right:
        return blockWidth - lineWidth;
    case HorizontalAlignment::Left:
        break;
    }
    return 0.0f;
}

} // namespace

TextLayout TextLayout::build(const std::vector<TextLine>& lines, const Settings& settings, TextMeasure& measure) {
    TextLayout layout;
    // A scale of 0 or less counts as 1, which keeps the division below valid.
    const float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
    layout.pixelSize_ = std::max(1, static_cast<int>(std::lround(settings.fontSize * scale)));
    std::optional<int> wrapPixels;
    if (settings.wrapWidth) {
        // Rounded down so that a fitted line never exceeds the width asked for: 100.5 units at
        // scale 1.5 are 150.75 pixels, taken as 150.
        wrapPixels = static_cast<int>(std::floor(*settings.wrapWidth * scale));
    }
    LineBreaker breaker(measure, layout.pixelSize_, wrapPixels);
    for (const TextLine& line : lines) {
        breaker.add(line);
    }
    const std::vector<MeasuredLine> measured = breaker.finish();
    int widest = 0;
    for (const MeasuredLine& line : measured) {
        widest = std::max(widest, line.width);
    }
    const float unit = 1.0f / scale;
    const float lineHeight = static_cast<float>(measure.lineHeight(layout.pixelSize_)) * unit;
    layout.width_ = static_cast<float>(widest) * unit;
    layout.lineCount_ = static_cast<int>(measured.size());
    layout.height_ = lineHeight * static_cast<float>(layout.lineCount_);
    for (std::size_t row = 0; row < measured.size(); ++row) {
        const MeasuredLine& line = measured[row];
        // Alignment is within the widest line, not within wrapWidth.
        float x = alignedStart(settings.alignment, layout.width_, static_cast<float>(line.width) * unit);
        const float y = lineHeight * static_cast<float>(row);
        for (std::size_t i = 0; i < line.runs.size(); ++i) {
            const float width = static_cast<float>(line.widths[i]) * unit;
            layout.runs_.push_back({line.runs[i], {x, y}, width});
            x += width;
        }
    }
    return layout;
}

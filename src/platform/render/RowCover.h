#pragma once

#include <vector>

// The columns [left, right) of one row of a picture that opaque pixels cover; none when
// left >= right.
struct RowCover {
    int left = 0;
    int right = 0;

    int width() const { return right > left ? right - left : 0; }
};

// A rectangle of whole pixels.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelArea&, const PixelArea&) = default;

    // The area of a picture divisor times smaller whose pixels hold all of this one's (an area
    // within its picture, at x, y >= 0).
    PixelArea dividedOutwards(int divisor) const {
        const int left = x / divisor, top = y / divisor;
        const int right = (x + width + divisor - 1) / divisor, bottom = (y + height + divisor - 1) / divisor;
        return {left, top, right - left, bottom - top};
    }
};

// The areas of a width x height picture that the covers (one per row, or none at all) leave
// open, in few rectangles: a cover counts only when it leaves at most slack columns open on
// each side, and a run of rows that count is left open on each side as far as the narrowest of
// them, so that rows with ragged edges (rounded corners) are one area on each side.
std::vector<PixelArea> uncoveredAreas(const std::vector<RowCover>& covers, int width, int height, int slack = 16);

// What of the areas none of the holes covers, in rectangles.
std::vector<PixelArea> areasOutside(const std::vector<PixelArea>& areas, const std::vector<PixelArea>& holes);

#pragma once

#include <vector>

// A run of whole rows of a picture, counted from its top.
struct PixelRows {
    int first = 0;
    int count = 0;

    int end() const { return first + count; }
    bool overlaps(const PixelRows& other) const { return first < other.end() && other.first < end(); }
    friend bool operator==(const PixelRows&, const PixelRows&) = default;
};

// The runs in order from the top, those no more than gap rows apart joined into one.
std::vector<PixelRows> joinedRows(std::vector<PixelRows> rows, int gap);

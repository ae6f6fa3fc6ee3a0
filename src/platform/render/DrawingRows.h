#pragma once

#include "platform/render/PixelRows.h"

#include <cstdint>
#include <vector>

// One drawing of a layer as its fingerprint saw it: the rows of the frame it can reach and a
// digest of every value it draws with, so that two drawings with the same digest draw the same
// pixels in the same rows.
struct DrawingRows {
    PixelRows rows;
    std::uint64_t digest = 0;
    friend bool operator==(const DrawingRows&, const DrawingRows&) = default;
};

// The rows whose pixels can differ between a layer drawn as `before` and as `after` (each in
// drawing order), in order and apart: those reached by the drawings between the longest
// common start and the longest common end of the two. Runs of rows no more than `gap` apart
// are joined.
std::vector<PixelRows> changedRows(const std::vector<DrawingRows>& before, const std::vector<DrawingRows>& after,
                                   int gap = 8);

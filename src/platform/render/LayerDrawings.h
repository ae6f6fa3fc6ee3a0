#pragma once

#include "platform/render/DrawingRows.h"

#include <cstdint>
#include <vector>

// What a layer draws, as a fingerprint of it found: the digest of the whole, and each drawing's
// rows and digest in drawing order.
struct LayerDrawings {
    std::uint64_t fingerprint = 0;
    std::vector<DrawingRows> drawings;
};

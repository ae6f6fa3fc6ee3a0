#pragma once

#include "platform/Rgba.h"
#include "platform/math/Color.h"

#include <algorithm>
#include <cmath>

// The colour with each channel rounded to 8 bits, out-of-range channels clamped.
inline Rgba colorBytes(Color color) {
    auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

#pragma once

#include <cstdint>

// The colour a cached copy of a picture is multiplied by; white leaves the picture as it is.
struct CopyTint {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool isWhite() const { return r == 255 && g == 255 && b == 255; }
    std::uint32_t packed() const { return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b; }
};
